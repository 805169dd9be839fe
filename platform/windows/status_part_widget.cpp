#include "platform/windows/status_part_widget.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int TEXT_MARGIN = 2;
constexpr QRgb WARNING_COLOUR = 0xC00000;

// Lays the text out in lines of nWidth pixels and gives its height; draws it at origin when painter is given.
qreal LayOutText(const QString& text, const QFont& font, int nWidth, QPainter* painter, QPointF origin) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(std::max(nWidth, 1));
    line.setPosition(QPointF(0, height));
    height += line.height();
  }
  layout.endLayout();
  if (painter != nullptr) layout.draw(painter, origin);
  return height;
}

}  // namespace

int WrappedTextHeight(const QString& text, const QFont& font, int nWidth) {
  const int nLineHeight = QFontMetrics(font).height();
  return std::max(static_cast<int>(std::ceil(LayOutText(text, font, nWidth, nullptr, {}))), nLineHeight);
}

CStatusPartWidget::CStatusPartWidget(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The weights share the bar's width; the height follows the text.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
  FitHeightToText();
}

void CStatusPartWidget::SetText(const QString& text) {
  if (text == m_text) return;
  m_text = text;
  FitHeightToText();
  update();
}

void CStatusPartWidget::SetWarning(bool bWarning) {
  if (bWarning == m_bWarning) return;
  m_bWarning = bWarning;
  QFont bold = font();
  bold.setBold(bWarning);
  setFont(bold);
  FitHeightToText();
  update();
}

QRect CStatusPartWidget::TextRect() const {
  return contentsRect().adjusted(TEXT_MARGIN, TEXT_MARGIN, -TEXT_MARGIN, -TEXT_MARGIN);
}

void CStatusPartWidget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitHeightToText();
}

int CStatusPartWidget::HeightForWidth(int nWidth) const {
  const QRect text = TextRect();
  return WrappedTextHeight(m_text, font(), nWidth - (width() - text.width())) + height() - text.height();
}

void CStatusPartWidget::FitHeightToText() {
  const int nHeight = HeightForWidth(width());
  if (nHeight != minimumHeight()) setMinimumHeight(nHeight);
}

void CStatusPartWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(m_bWarning ? QColor(WARNING_COLOUR) : palette().color(QPalette::WindowText));
  const QRect area = TextRect();
  painter.setClipRect(area);
  LayOutText(m_text, font(), area.width(), &painter, area.topLeft());
}
