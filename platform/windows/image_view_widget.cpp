#include "platform/windows/image_view_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/core/messages.h"
#include "platform/windows/dispatch.h"
#include "platform/windows/image_view.h"

namespace {

WPARAM MouseFlagsOf(const QMouseEvent& event) {
  WPARAM flags = 0;
  if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

}  // namespace

CImageViewWidget::CImageViewWidget(CImageView& view, QWidget* parent)
    : QWidget(parent), CPeerWidget(this, 0), m_view(view) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CImageViewWidget::Invalidate() {
  const ImageScale scale = m_view.GetScale();
  const IndexedImage& image = m_view.GetImage();
  setFixedSize(std::max(image.nWidth * scale.x, 1), std::max(image.nHeight * scale.y, 1));
  m_bStale = true;
  update();
}

void CImageViewWidget::paintEvent(QPaintEvent*) {
  CPaintScope scope;
  QPainter painter(this);
  if (!m_view.GetNotice().empty()) {
    PaintNotice(painter);
    return;
  }
  // Composed only when the image is painted; a notice leaves it stale.
  if (m_bStale) Compose();
  if (m_composed.isNull()) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  painter.drawImage(0, 0, m_composed);
}

void CImageViewWidget::PaintNotice(QPainter& painter) {
  painter.fillRect(rect(), palette().window());
  painter.setPen(palette().windowText().color());
  const int nMargin = fontMetrics().averageCharWidth() * 2;
  painter.drawText(rect().adjusted(nMargin, nMargin, -nMargin, -nMargin), Qt::AlignCenter | Qt::TextWordWrap,
                   QString::fromStdString(m_view.GetNotice()));
}

void CImageViewWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  DispatchMessage(Peer(), WM_MOUSEMOVE, MouseFlagsOf(*event), MAKELPARAM(point.x(), point.y()));
}

void CImageViewWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  DispatchMessage(Peer(), WM_LBUTTONDOWN, MouseFlagsOf(*event), MAKELPARAM(point.x(), point.y()));
}

void CImageViewWidget::Compose() {
  m_bStale = false;
  const ImageScale scale = m_view.GetScale();
  const IndexedImage& image = m_view.GetImage();
  const int width = image.nWidth * scale.x;
  const int height = image.nHeight * scale.y;
  if (width <= 0 || height <= 0) {
    m_composed = QImage();
    return;
  }
  if (m_composed.width() != width || m_composed.height() != height) {
    m_composed = QImage(width, height, QImage::Format_RGB32);
  }
  // Format_RGB32 rows are 32-bit aligned, so a row is exactly width values.
  const std::size_t nPixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  auto* pixels = reinterpret_cast<std::uint32_t*>(m_composed.bits());
  ComposeScaledImage(image, m_view.GetPalette(), m_view.GetMarks(), m_view.AreMarksShown(), scale,
                     {pixels, nPixels});
  for (std::size_t i = 0; i < nPixels; ++i) pixels[i] |= 0xFF000000u;
}

CImageViewWidget* ImageViewWidgetOf(const CWnd* pWnd) {
  CWndPeer* peer = CWndPeer::Of(pWnd);
  return peer == nullptr ? nullptr : dynamic_cast<CImageViewWidget*>(peer->m_pWidget);
}
