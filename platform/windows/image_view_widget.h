#pragma once
// The Qt widget of a CImageView: it paints the view's image at its scale with
// the marks as they now show, or the view's notice, composing it once before the next paint however
// many changes come first, and sends mouse moves and left presses to the
// view's message map in client coordinates.

#include <QImage>
#include <QWidget>

#include "platform/windows/peer_widget.h"

class CImageView;
class QPainter;

class CImageViewWidget : public QWidget, public CPeerWidget {
public:
  CImageViewWidget(CImageView& view, QWidget* parent);

  LRESULT DefaultWindowProc(UINT, WPARAM, LPARAM) override { return 0; }
  CString GetText() const override { return {}; }
  void SetText(const CString&) override {}

  // The view's size follows at once, for the frame's layout.
  void Invalidate();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  void Compose();
  void PaintNotice(QPainter& painter);

  CImageView& m_view;
  QImage m_composed;
  bool m_bStale = true;
};

// The widget of a view object, or nullptr while it has none.
CImageViewWidget* ImageViewWidgetOf(const CWnd* pWnd);
