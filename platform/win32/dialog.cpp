#include "platform/windows/dialog.h"

#include <cstdio>

#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "platform/core/styles.h"
#include "platform/win32/dialog_template_image.h"
#include "platform/win32/dispatch.h"
#include "platform/win32/icon.h"
#include "platform/win32/wnd_peer.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/win_app.h"

namespace {

constexpr UINT STM_SETICON = 0x0170;
constexpr int SW_HIDE_WINDOW = 0;
constexpr int SW_SHOW_WINDOW = 5;

void* MakePeer(native::Window window, native::Kind kind) {
  auto* peer = new CWndPeer(kind);
  peer->m_hWnd = window;
  return peer;
}

// A dialog without a parent is owned by the application's main window.
native::Window OwnerWindowOf(const CWnd* pParentWnd, const CWnd* pDialog) {
  const CWnd* owner = pParentWnd;
  if (owner == nullptr && AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != pDialog) owner = AfxGetApp()->m_pMainWnd;
  native::Window window = CWndPeer::WindowOf(owner);
  return window == nullptr ? nullptr : native::RootOf(window);
}

// The icon statics take their icons; the controls stand in template order.
void SetTemplateIcons(native::Window dialog, const DialogTemplate& dialogTemplate) {
  const std::vector<native::Window> controls = native::ChildrenOf(dialog);
  for (std::size_t i = 0; i < controls.size() && i < dialogTemplate.items.size(); ++i) {
    const DialogItemTemplate& item = dialogTemplate.items[i];
    if (item.windowClass != ControlClass::Static || (item.style & 0x1F) != SS_ICON || item.iconId == 0) continue;
    if (const CIconHandle* icon = LoadIconResource(item.iconId)) {
      native::DefaultProc(controls[i], STM_SETICON, reinterpret_cast<WPARAM>(NativeIconOf(*icon, true)), 0);
    }
  }
}

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() { DestroyWindow(); }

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
  native::Window window =
      native::CreateDialogFromTemplate(MakeDialogTemplateImage(*dialog), OwnerWindowOf(m_pParentWnd, this), &MakePeer);
  if (window == nullptr) {
    std::fprintf(stderr, "CDialog: Windows made no dialog of template %u\n", m_nIDTemplate);
    return FALSE;
  }
  CWndPeer::OfWindow(window)->Attach(*this);
  // Over its owner, where OnInitDialog may move it still.
  native::CenterOverOwner(window);
  CWndPeer::OfWindow(window)->m_systemMenu.ResetToWindowCommands(dialog->style);
  SetTemplateIcons(window, *dialog);
  const LRESULT bSetFocus = RunReportingFailures([this] { return static_cast<LRESULT>(OnInitDialog()); });
  // OnInitDialog may have destroyed the dialog, or ended it, which leaves it unshown.
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return FALSE;
  if (peer->m_result.has_value()) return TRUE;
  native::SetSystemMenuItems(window, NativeItemsOf(peer->m_systemMenu));
  if (bBlockOthers) peer->m_disabledOthers = native::DisableOthers(window);
  native::Show(window, SW_SHOW_WINDOW);
  native::Activate(window);
  if (bSetFocus) native::FocusFirstTabStop(window);
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  if (!CreateAndShow(m_nIDTemplate, m_pParentWnd, true)) return -1;
  for (CWndPeer* peer = CWndPeer::Of(this); peer != nullptr && !peer->m_result.has_value(); peer = CWndPeer::Of(this)) {
    if (!native::PumpOneMessage()) break;
  }
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return -1;
  const int nResult = peer->m_result.value_or(IDCANCEL);
  DestroyWindow();
  return nResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return CreateAndShow(nIDTemplate, pParentWnd, false); }

BOOL CDialog::CreateBlockingOthers(UINT nIDTemplate, CWnd* pParentWnd) {
  return CreateAndShow(nIDTemplate, pParentWnd, true);
}

void CDialog::DestroyWindow() {
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return;
  // The others first, so that Windows hands the keyboard back to the owner.
  native::EnableAgain(peer->m_disabledOthers);
  peer->m_disabledOthers.clear();
  native::Window owner = native::OwnerOf(peer->m_hWnd);
  native::Destroy(peer->m_hWnd);
  if (owner != nullptr && native::IsVisible(owner)) native::Activate(owner);
}

void CDialog::EndDialog(int nResult) {
  CWndPeer* peer = CWndPeer::Of(this);
  if (peer == nullptr) return;
  peer->m_result = nResult;
  native::EnableAgain(peer->m_disabledOthers);
  peer->m_disabledOthers.clear();
  native::Show(peer->m_hWnd, SW_HIDE_WINDOW);
}

BOOL CDialog::OnInitDialog() {
  CDataExchange exchange{this};
  DoDataExchange(&exchange);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

std::optional<int> AfxGetDialogResult(const CDialog& dialog) {
  CWndPeer* peer = CWndPeer::Of(&dialog);
  return peer == nullptr ? std::nullopt : peer->m_result;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (pDX == nullptr || rControl.IsAttached()) return;
  native::Window dialog = CWndPeer::WindowOf(pDX->m_pDlgWnd);
  CWndPeer* control = dialog == nullptr ? nullptr : CWndPeer::OfWindow(native::ControlOf(dialog, nIDC));
  if (control == nullptr) {
    std::fprintf(stderr, "DDX_Control: the dialog has no control %d to attach\n", nIDC);
    return;
  }
  control->Attach(rControl);
}
