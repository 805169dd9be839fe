#include "platform/windows/image_view.h"

#include "platform/windows/dialog_widget.h"
#include "platform/windows/frame_widget.h"
#include "platform/windows/frame_wnd.h"
#include "platform/windows/image_view_widget.h"

CImageView::CImageView() = default;

CImageView::~CImageView() {
  if (CImageViewWidget* widget = ImageViewWidgetOf(this)) delete widget;
}

BOOL CImageView::Create(CFrameWnd& frame) {
  CFrameWidget* window = FrameWidgetOf(&frame);
  if (IsAttached() || window == nullptr) return FALSE;
  auto* widget = new CImageViewWidget(*this, window);
  widget->Peer().Attach(*this);
  window->SetClientWidget(widget);
  Repaint();
  return TRUE;
}

BOOL CImageView::Create(CWnd& dialog, int nIDC) {
  CDialogWidget* window = DialogWidgetOf(&dialog);
  CWndPeer* place = window == nullptr ? nullptr : window->FindControl(nIDC);
  if (IsAttached() || place == nullptr) return FALSE;
  auto* widget = new CImageViewWidget(*this, window);
  widget->Peer().Attach(*this);
  widget->move(place->m_pWidget->pos());
  place->m_pWidget->hide();
  widget->show();
  Repaint();
  return TRUE;
}

void CImageView::SetImage(IndexedImage image, std::span<const std::uint32_t> palette) {
  m_image = std::move(image);
  m_palette.assign(palette.begin(), palette.end());
  Repaint();
}

void CImageView::SetScale(ImageScale scale) {
  m_scale = scale;
  Repaint();
}

void CImageView::SetMarks(ImageMarks marks) {
  m_marks = std::move(marks);
  Repaint();
}

void CImageView::ShowMarks(bool bShow) {
  if (m_bShowMarks == bShow) return;
  m_bShowMarks = bShow;
  Repaint();
}

void CImageView::SetNotice(std::string notice) {
  if (m_notice == notice) return;
  m_notice = std::move(notice);
  Repaint();
}

void CImageView::Repaint() {
  if (CImageViewWidget* widget = ImageViewWidgetOf(this)) widget->Invalidate();
}
