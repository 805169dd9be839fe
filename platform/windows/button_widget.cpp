#include "platform/windows/button_widget.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>

#include "platform/core/messages.h"
#include "platform/core/styles.h"

namespace {

constexpr DWORD BUTTON_TYPE_MASK = 0x000F;

}  // namespace

CButtonWidget::CButtonWidget(const DialogItemTemplate& item, QWidget* parent)
    : QPushButton(parent), CControlWidget(this, item) {
  setAutoDefault(false);
  setDefault(Role() == ControlRole::DefaultPushButton);
  setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  SetText(item.text == nullptr ? "" : item.text);
  connect(this, &QPushButton::clicked, this, [this] { NotifyDialog(BN_CLICKED); });
}

ControlRole CButtonWidget::Role() const {
  return (Item().style & BUTTON_TYPE_MASK) == BS_DEFPUSHBUTTON ? ControlRole::DefaultPushButton
                                                                : ControlRole::PushButton;
}

LRESULT CButtonWidget::DefaultWindowProc(UINT, WPARAM, LPARAM) { return 0; }

CString CButtonWidget::GetText() const { return text().toStdString(); }

void CButtonWidget::SetText(const CString& text) {
  setText(QString::fromStdString(text));
  // The mnemonic is the dialog's to handle; Qt's own would fire before it.
  setShortcut(QKeySequence());
}

// Qt's styles draw a focus frame only after the focus moved by Tab through Qt,
// and faintly; the dialog moves the focus itself. So the button draws a
// dotted frame of its text's colour inside its edge whenever it has the focus.
void CButtonWidget::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionButton button;
  initStyleOption(&button);
  const QRect inside = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
  painter.drawRect(inside.adjusted(0, 0, -1, -1));
}
