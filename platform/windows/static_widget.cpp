#include "platform/windows/static_widget.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <QStyle>

#include "platform/windows/icon.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"

namespace {

constexpr DWORD STATIC_TYPE_MASK = 0x001F;

}  // namespace

CStaticWidget::CStaticWidget(const DialogItemTemplate& item, QWidget* parent)
    : QWidget(parent), CControlWidget(this, item) {
  setFocusPolicy(Qt::NoFocus);
  SetText(item.text == nullptr ? "" : item.text);
  if (Role() == ControlRole::Icon) m_pIcon = LoadIconResource(item.iconId);
}

void CStaticWidget::PlaceAt(int x, int y, int width, int height) {
  // An icon static takes the icon's size, whatever the template says.
  if (Role() == ControlRole::Icon) {
    setGeometry(x, y, ICON_SIZE, ICON_SIZE);
    return;
  }
  m_nTemplateWidth = width;
  setGeometry(x, y, width, height);
  FitOneLineText();
}

// The desktop's font runs wider than the one the templates were laid out in,
// and a one-line label would lose its last words to a line it has no room for;
// such a label grows to its text instead. Controls after it stay on top.
void CStaticWidget::FitOneLineText() {
  if (Role() != ControlRole::Label || m_nTemplateWidth == 0) return;
  const QFontMetrics metrics(font());
  const int textWidth = metrics.size(TextFlags() & ~Qt::TextWordWrap, QString::fromStdString(m_text)).width();
  if (height() >= 2 * metrics.lineSpacing()) return;
  resize(std::max(m_nTemplateWidth, textWidth), height());
}

ControlRole CStaticWidget::Role() const {
  return (Item().style & STATIC_TYPE_MASK) == SS_ICON ? ControlRole::Icon : ControlRole::Label;
}

LRESULT CStaticWidget::DefaultWindowProc(UINT, WPARAM, LPARAM) { return 0; }

void CStaticWidget::SetText(const CString& text) {
  m_text = text;
  FitOneLineText();
  update();
}

int CStaticWidget::TextFlags() const {
  int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
  if (!(Item().style & SS_NOPREFIX)) flags |= Qt::TextShowMnemonic;
  return flags;
}

void CStaticWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (Role() == ControlRole::Icon) {
    if (m_pIcon != nullptr) painter.drawPixmap(0, 0, IconPixmap(*m_pIcon));
    return;
  }
  style()->drawItemText(&painter, rect(), TextFlags(), palette(), isEnabled(), QString::fromStdString(m_text),
                        QPalette::WindowText);
}
