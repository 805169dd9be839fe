/*
 * Routes the picture window's mouse input: the message map picks out moves and left clicks, and
 * each handler passes the point to the frame.
 */
#include "ui/picture_view.h"

#include "platform/core/messages.h"
#include "ui/picture_frame.h"

const CMessageMap* CPictureView::GetMessageMap() const {
  static const CMessageMap map(CImageView::GetMessageMap(),
                               {
                                   OnMessage<CPictureView>(WM_MOUSEMOVE, &CPictureView::OnMouseMove),
                                   OnMessage<CPictureView>(WM_LBUTTONDOWN, &CPictureView::OnLButtonDown),
                               });
  return &map;
}

void CPictureView::OnMouseMove(UINT /*nFlags*/, CPoint point) { m_frame.OnViewMouseMove(point); }

// Of the button and key flags, only Shift goes on to the frame.
void CPictureView::OnLButtonDown(UINT nFlags, CPoint point) { m_frame.OnViewClick(point, (nFlags & MK_SHIFT) != 0); }
