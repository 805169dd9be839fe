#include "platform/windows/image_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "platform/windows/dispatch.h"
#include "platform/windows/frame_window.h"
#include "platform/windows/frame_wnd.h"
#include "platform/core/messages.h"

namespace {

WPARAM MouseFlagsOf(const QMouseEvent& event) {
  WPARAM flags = 0;
  if (event.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

class CImageViewWidget : public QWidget, public CPeerWidget {
public:
  CImageViewWidget(CImageView& view, QWidget* parent) : QWidget(parent), CPeerWidget(this, 0), m_view(view) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  LRESULT DefaultWindowProc(UINT, WPARAM, LPARAM) override { return 0; }
  CString GetText() const override { return {}; }
  void SetText(const CString&) override {}

  // The view's size follows at once, for the frame's layout; the image is
  // composed once before the next paint, however many changes come first.
  void Invalidate() {
    const ImageScale scale = m_view.GetScale();
    const IndexedImage& image = m_view.GetImage();
    setFixedSize(std::max(image.nWidth * scale.x, 1), std::max(image.nHeight * scale.y, 1));
    m_bStale = true;
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    CPaintScope scope;
    if (m_bStale) Compose();
    QPainter painter(this);
    if (m_composed.isNull()) {
      painter.fillRect(rect(), Qt::black);
      return;
    }
    painter.drawImage(0, 0, m_composed);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint point = event->position().toPoint();
    DispatchMessage(Peer(), WM_MOUSEMOVE, MouseFlagsOf(*event), MAKELPARAM(point.x(), point.y()));
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    DispatchMessage(Peer(), WM_LBUTTONDOWN, MouseFlagsOf(*event), MAKELPARAM(point.x(), point.y()));
  }

private:
  void Compose() {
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

  CImageView& m_view;
  QImage m_composed;
  bool m_bStale = true;
};

CImageViewWidget* ViewWidgetOf(const CWnd* pWnd) {
  CWndPeer* peer = CWndPeer::Of(pWnd);
  return peer == nullptr ? nullptr : dynamic_cast<CImageViewWidget*>(peer->m_pWidget);
}

}  // namespace

CImageView::CImageView() = default;

CImageView::~CImageView() {
  if (CImageViewWidget* widget = ViewWidgetOf(this)) delete widget;
}

BOOL CImageView::Create(CFrameWnd& frame) {
  CFrameWindow* window = FrameWindowOf(&frame);
  if (IsAttached() || window == nullptr) return FALSE;
  auto* widget = new CImageViewWidget(*this, window);
  widget->Peer().Attach(*this);
  window->SetClientWidget(widget);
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

std::vector<std::uint32_t> CImageView::ComposeImage() const {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(m_image.nWidth * m_scale.x) *
                                 static_cast<std::size_t>(m_image.nHeight * m_scale.y));
  ComposeScaledImage(m_image, m_palette, m_marks, m_bShowMarks, m_scale, out);
  return out;
}

void CImageView::Repaint() {
  if (CImageViewWidget* widget = ViewWidgetOf(this)) widget->Invalidate();
}
