#pragma once
// A view that paints an indexed image enlarged by whole factors, as the
// client of a frame window or inside a dialog, with marks that can blink and
// a rectangle outline, or a notice in the image's place. Mouse
// moves and left presses reach the view's message map as WM_MOUSEMOVE and
// WM_LBUTTONDOWN with client coordinates. The view never takes the focus.

#include <span>
#include <string>
#include <vector>

#include "platform/core/scaled_image.h"
#include "platform/windows/wnd.h"

class CFrameWnd;

class CImageView : public CWnd {
public:
  CImageView();
  ~CImageView() override;

  // Creates the view as the frame's client; FALSE when it exists already or
  // the frame has no window.
  BOOL Create(CFrameWnd& frame);
  // Creates the view inside a dialog, its top-left corner where the dialog's
  // control nIDC stands (a static of the template that marks the place and is
  // hidden); FALSE when the view exists already or there is no such control.
  BOOL Create(CWnd& dialog, int nIDC);

  // The view takes the size of the image at its scale.
  void SetImage(IndexedImage image, std::span<const std::uint32_t> palette);
  void SetScale(ImageScale scale);
  void SetMarks(ImageMarks marks);
  void ShowMarks(bool bShow);
  // While the notice is not empty the view shows it, centred on the window's
  // own background, instead of the image, whose size it keeps.
  void SetNotice(std::string notice);

  const IndexedImage& GetImage() const { return m_image; }
  std::span<const std::uint32_t> GetPalette() const { return m_palette; }
  ImageScale GetScale() const { return m_scale; }
  const ImageMarks& GetMarks() const { return m_marks; }
  bool AreMarksShown() const { return m_bShowMarks; }
  const std::string& GetNotice() const { return m_notice; }

private:
  void Repaint();

  IndexedImage m_image;
  std::vector<std::uint32_t> m_palette;
  ImageScale m_scale{};
  ImageMarks m_marks;
  bool m_bShowMarks = true;
  std::string m_notice;
};
