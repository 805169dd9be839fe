#include "platform/windows/dialog.h"

#include <QApplication>
#include <cstdio>

#include "platform/windows/dialog_widget.h"
#include "platform/windows/dispatch.h"
#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "platform/windows/keyboard_window.h"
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

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
  if (CDialogWidget* window = DialogWidgetOf(this)) delete window;
}

const CMessageMap* CDialog::GetMessageMap() const {
  static const CMessageMap map(CWnd::GetMessageMap(), {
                                                          OnCommand<CDialog>(IDOK, &CDialog::OnOK),
                                                          OnCommand<CDialog>(IDCANCEL, &CDialog::OnCancel),
                                                      });
  return &map;
}

BOOL CDialog::CreateAndShow(UINT nIDTemplate, CWnd* pParentWnd, bool bBlockOthers) {
  m_nIDTemplate = nIDTemplate;
  if (pParentWnd != nullptr) m_pParentWnd = pParentWnd;
  if (IsAttached()) return FALSE;
  const DialogTemplate* dialog = AfxFindDialogTemplate(m_nIDTemplate);
  if (dialog == nullptr) {
    std::fprintf(stderr, "CDialog: the resources hold no dialog template %u\n", m_nIDTemplate);
    return FALSE;
  }
  auto* window = new CDialogWidget(*dialog, OwnerWidgetOf(m_pParentWnd, this));
  window->Peer().Attach(*this);
  const LRESULT bSetFocus = RunReportingFailures([this] { return static_cast<LRESULT>(OnInitDialog()); });
  // OnInitDialog may have destroyed the dialog, or ended it, which leaves it unshown.
  window = DialogWidgetOf(this);
  if (window == nullptr) return FALSE;
  if (window->Result().has_value()) return TRUE;
  if (bSetFocus) window->FocusFirstTabStop();
  if (bBlockOthers) window->setWindowModality(Qt::ApplicationModal);
  window->show();
  ActivateWindow(window);
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  if (!CreateAndShow(m_nIDTemplate, m_pParentWnd, true)) return -1;
  DialogWidgetOf(this)->RunModalLoop();
  CDialogWidget* window = DialogWidgetOf(this);
  if (window == nullptr) return -1;
  const int nResult = window->Result().value_or(IDCANCEL);
  DestroyWindow();
  return nResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return CreateAndShow(nIDTemplate, pParentWnd, false); }

BOOL CDialog::CreateBlockingOthers(UINT nIDTemplate, CWnd* pParentWnd) {
  return CreateAndShow(nIDTemplate, pParentWnd, true);
}

void CDialog::DestroyWindow() {
  CDialogWidget* window = DialogWidgetOf(this);
  if (window == nullptr) return;
  QWidget* owner = window->parentWidget();
  delete window;
  if (owner != nullptr && owner->isVisible()) ActivateWindow(owner);
}

void CDialog::EndDialog(int nResult) {
  if (CDialogWidget* window = DialogWidgetOf(this)) window->End(nResult);
}

BOOL CDialog::OnInitDialog() {
  CDataExchange exchange{this};
  DoDataExchange(&exchange);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

QWidget* AfxGetWidget(const CWnd* pWnd) {
  CWndPeer* peer = CWndPeer::Of(pWnd);
  return peer == nullptr ? nullptr : peer->m_pWidget;
}

std::optional<int> AfxGetDialogResult(const CDialog& dialog) {
  CDialogWidget* window = DialogWidgetOf(&dialog);
  return window == nullptr ? std::nullopt : window->Result();
}
