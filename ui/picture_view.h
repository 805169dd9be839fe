#pragma once
// The picture window's view: the image view of the layer, whose mouse moves
// and left clicks go to the picture window.

#include "platform/windows/image_view.h"

class CPictureFrame;

class CPictureView : public CImageView {
public:
  explicit CPictureView(CPictureFrame& frame) : m_frame(frame) {}
  const CMessageMap* GetMessageMap() const override;

private:
  void OnMouseMove(UINT nFlags, CPoint point);
  void OnLButtonDown(UINT nFlags, CPoint point);

  CPictureFrame& m_frame;
};
