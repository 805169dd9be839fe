#include "platform/windows/status_part_widget.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int TEXT_MARGIN = 2;
constexpr QRgb WARNING_COLOUR = 0xC00000;

}  // namespace

QString FitStatusText(const QString& text, const QFont& font, int nWidth) {
  return QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(nWidth, 0));
}

CStatusPartWidget::CStatusPartWidget(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // The weights share the bar's width; the height is one line's.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  FitToText();
}

void CStatusPartWidget::SetText(const QString& text) {
  if (text == m_text) return;
  m_text = text;
  FitToText();
  update();
}

QString CStatusPartWidget::ShownText() const { return FitStatusText(m_text, font(), TextRect().width()); }

void CStatusPartWidget::SetWarning(bool bWarning) {
  if (bWarning == m_bWarning) return;
  m_bWarning = bWarning;
  QFont bold = font();
  bold.setBold(bWarning);
  setFont(bold);
  FitToText();
  update();
}

QRect CStatusPartWidget::TextRect() const {
  return contentsRect().adjusted(TEXT_MARGIN, TEXT_MARGIN, -TEXT_MARGIN, -TEXT_MARGIN);
}

void CStatusPartWidget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  FitToText();
}

int CStatusPartWidget::Height() const {
  // A bold warning is no higher than the plain text on most fonts, but never lower.
  QFont bold = font();
  bold.setBold(true);
  const int nLine = std::max(QFontMetrics(font()).height(), QFontMetrics(bold).height());
  return nLine + 2 * TEXT_MARGIN + 2 * frameWidth();
}

void CStatusPartWidget::FitToText() {
  if (height() != Height() || minimumHeight() != Height()) setFixedHeight(Height());
  const QString shown = ShownText();
  setToolTip(shown == m_text ? QString() : m_text);
}

void CStatusPartWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(m_bWarning ? QColor(WARNING_COLOUR) : palette().color(QPalette::WindowText));
  const QRect area = TextRect();
  painter.setClipRect(area);
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownText());
}
