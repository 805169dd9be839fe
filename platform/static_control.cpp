/*
 * Draws a dialog's static control, either a text label or an icon, as the type bits of its style
 * decide. The constructor loads an icon once, and paintEvent draws from the stored text or icon.
 */
#include "platform/static_control.h"

#include <QPainter>
#include <QStyle>

#include "platform/icon.h"
#include "platform/messages.h"
#include "platform/paint.h"
#include "platform/styles.h"
#include "platform/win_app.h"

namespace {

// The type is a number in the low five bits, so it is compared as a whole after masking, not
// tested bit by bit.
constexpr DWORD STATIC_TYPE_MASK = 0x001F;

}  // namespace

CStaticWidget::CStaticWidget(const DialogItemTemplate& item, QWidget* parent)
    : QWidget(parent), CControlWidget(this, item) {
  setFocusPolicy(Qt::NoFocus);
  SetText(item.text == nullptr ? "" : item.text);
  if (Role() == ControlRole::Icon) {
    m_pIcon = LoadIconResource(item.iconId);
    // An icon static takes the icon's size, whatever the template says.
    resize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  }
}

ControlRole CStaticWidget::Role() const {
  return (Item().style & STATIC_TYPE_MASK) == SS_ICON ? ControlRole::Icon : ControlRole::Label;
}

LRESULT CStaticWidget::DefaultWindowProc(UINT, WPARAM, LPARAM) { return 0; }

// update() only schedules a repaint; the new text appears when paintEvent next runs.
void CStaticWidget::SetText(const CString& text) {
  m_text = text;
  update();
}

int CStaticWidget::TextFlags() const {
  int flags = Qt::AlignLeft | Qt::AlignTop;
  if ((Item().style & STATIC_TYPE_MASK) != SS_LEFTNOWORDWRAP) flags |= Qt::TextWordWrap;
  // Without SS_NOPREFIX an & is not shown but underlines the letter after it.
  if (!(Item().style & SS_NOPREFIX)) flags |= Qt::TextShowMnemonic;
  return flags;
}

void CStaticWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (Role() == ControlRole::Icon) {
    // An icon control whose icon was not found stays blank.
    if (m_pIcon != nullptr) painter.drawPixmap(0, 0, IconPixmap(*m_pIcon));
    return;
  }
  style()->drawItemText(&painter, rect(), TextFlags(), palette(), isEnabled(), QString::fromStdString(m_text),
                        QPalette::WindowText);
}
