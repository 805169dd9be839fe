#include "platform/windows/control_widget.h"

#include "platform/core/messages.h"
#include "platform/windows/dispatch.h"

void CControlWidget::NotifyDialog(UINT notifyCode) {
  CWndPeer* dialog = CWndPeer::OfWidget(Peer().m_pWidget->parentWidget());
  if (dialog == nullptr) return;
  DispatchMessage(*dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(Peer().m_nId), static_cast<WORD>(notifyCode)), 0);
}

CControlWidget* AsControlWidget(QWidget* widget) { return dynamic_cast<CControlWidget*>(widget); }
