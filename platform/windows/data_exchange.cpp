/*
 * Binds a dialog's control object to the widget built for its template item, found by id through
 * the dialog's window.
 */
#include "platform/windows/data_exchange.h"

#include <cstdio>

#include "platform/windows/dialog_widget.h"

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // An object attached already keeps its control, so a second exchange changes nothing for it.
  if (pDX == nullptr || rControl.IsAttached()) return;
  CDialogWidget* window = DialogWidgetOf(pDX->m_pDlgWnd);
  CWndPeer* control = window == nullptr ? nullptr : window->FindControl(nIDC);
  if (control == nullptr) {
    std::fprintf(stderr, "DDX_Control: the dialog has no control %d to attach\n", nIDC);
    return;
  }
  control->Attach(rControl);
}
