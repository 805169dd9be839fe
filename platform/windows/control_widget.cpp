#include "platform/windows/control_widget.h"

#include "platform/windows/button_widget.h"
#include "platform/windows/dispatch.h"
#include "platform/windows/edit_widget.h"
#include "platform/windows/list_box_widget.h"
#include "platform/core/messages.h"
#include "platform/windows/static_widget.h"
#include "platform/core/styles.h"

void CControlWidget::NotifyDialog(UINT notifyCode) {
  CWndPeer* dialog = CWndPeer::OfWidget(Peer().m_pWidget->parentWidget());
  if (dialog == nullptr) return;
  DispatchMessage(*dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Peer().m_nId), static_cast<WORD>(notifyCode)), 0);
}

QWidget* CreateControlWidget(const DialogItemTemplate& item, QWidget* dialog) {
  switch (item.windowClass) {
    case ControlClass::Button:
      return new CButtonWidget(item, dialog);
    case ControlClass::Edit:
      if (item.style & ES_MULTILINE) return new CMultiLineEditWidget(item, dialog);
      return new CLineEditWidget(item, dialog);
    case ControlClass::Static:
      return new CStaticWidget(item, dialog);
    case ControlClass::ListBox:
      return new CListBoxWidget(item, dialog);
  }
  return nullptr;
}

CControlWidget* AsControlWidget(QWidget* widget) { return dynamic_cast<CControlWidget*>(widget); }
