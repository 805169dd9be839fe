#include "platform/windows/dialog.h"

#include <QApplication>
#include <cstdio>

#include "platform/windows/dialog_window.h"
#include "platform/windows/dispatch.h"
#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/win_app.h"

namespace {

// A dialog without a parent is owned by the application's main window.
QWidget* OwnerWidgetOf(const CWnd* pParentWnd, const CWnd* pDialog) {
  const CWnd* owner = pParentWnd;
  if (owner == nullptr && AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != pDialog) owner = AfxGetApp()->m_pMainWnd;
  CWndPeer* peer = CWndPeer::Of(owner);
  return peer == nullptr ? nullptr : peer->m_pWidget->window();
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (pDX == nullptr || rControl.IsAttached()) return;
  CDialogWindow* window = DialogWindowOf(pDX->m_pDlgWnd);
  CWndPeer* control = window == nullptr ? nullptr : window->FindControl(nIDC);
  if (control == nullptr) {
    std::fprintf(stderr, "DDX_Control: the dialog has no control %d to attach\n", nIDC);
    return;
  }
  control->Attach(rControl);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
  if (CDialogWindow* window = DialogWindowOf(this)) delete window;
}

const CMessageMap* CDialog::GetMessageMap() const {
  static const CMessageMap map(CWnd::GetMessageMap(), {
                                                          OnCommand<CDialog>(IDOK, &CDialog::OnOK),
                                                          OnCommand<CDialog>(IDCANCEL, &CDialog::OnCancel),
                                                      });
  return &map;
}

BOOL CDialog::CreateDialogWindow(UINT nIDTemplate, CWnd* pParentWnd) {
  if (IsAttached()) return FALSE;
  const DialogTemplate* dialog = AfxFindDialogTemplate(nIDTemplate);
  if (dialog == nullptr) {
    std::fprintf(stderr, "CDialog: the resources hold no dialog template %u\n", nIDTemplate);
    return FALSE;
  }
  auto* window = new CDialogWindow(*dialog, OwnerWidgetOf(pParentWnd, this));
  window->Peer().Attach(*this);
  const LRESULT bSetFocus = RunReportingFailures([this] { return static_cast<LRESULT>(OnInitDialog()); });
  if (bSetFocus) window->FocusFirstTabStop();
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  if (!CreateDialogWindow(m_nIDTemplate, m_pParentWnd)) return -1;
  CDialogWindow* window = DialogWindowOf(this);
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  window->activateWindow();
  window->RunModalLoop();
  window = DialogWindowOf(this);
  if (window == nullptr) return -1;
  const int nResult = window->Result().value_or(IDCANCEL);
  QWidget* owner = window->parentWidget();
  delete window;
  // The owner takes the keyboard back, as when a modal box closes on the original platform.
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
  return nResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  if (pParentWnd != nullptr) m_pParentWnd = pParentWnd;
  if (!CreateDialogWindow(m_nIDTemplate, m_pParentWnd)) return FALSE;
  CDialogWindow* window = DialogWindowOf(this);
  window->show();
  window->activateWindow();
  return TRUE;
}

BOOL CDialog::CreateBlockingOthers(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDTemplate = nIDTemplate;
  if (pParentWnd != nullptr) m_pParentWnd = pParentWnd;
  if (!CreateDialogWindow(m_nIDTemplate, m_pParentWnd)) return FALSE;
  CDialogWindow* window = DialogWindowOf(this);
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  window->activateWindow();
  return TRUE;
}

void CDialog::DestroyWindow() {
  CDialogWindow* window = DialogWindowOf(this);
  if (window == nullptr) return;
  QWidget* owner = window->parentWidget();
  delete window;
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
}

void CDialog::EndDialog(int nResult) {
  if (CDialogWindow* window = DialogWindowOf(this)) window->End(nResult);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange exchange{this, bSaveAndValidate};
  DoDataExchange(&exchange);
  return TRUE;
}

QWidget* AfxGetWidget(const CWnd* pWnd) {
  CWndPeer* peer = CWndPeer::Of(pWnd);
  return peer == nullptr ? nullptr : peer->m_pWidget;
}

std::optional<int> AfxGetDialogResult(const CDialog& dialog) {
  CDialogWindow* window = DialogWindowOf(&dialog);
  return window == nullptr ? std::nullopt : window->Result();
}
