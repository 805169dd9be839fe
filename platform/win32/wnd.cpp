#include "platform/windows/wnd.h"

#include "platform/win32/dispatch.h"
#include "platform/win32/native.h"
#include "platform/win32/wnd_peer.h"

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (m_pPeer != nullptr) m_pPeer->Detach(*this);
}

void CWnd::GetWindowText(CString& rString) const {
  rString = m_pPeer == nullptr ? CString() : native::GetText(m_pPeer->m_hWnd);
}

void CWnd::SetWindowText(const char* lpszString) {
  if (m_pPeer != nullptr) native::SetText(m_pPeer->m_hWnd, lpszString == nullptr ? "" : lpszString);
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  if (m_pPeer == nullptr) return FALSE;
  return native::Enable(m_pPeer->m_hWnd, bEnable != FALSE) ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const { return m_pPeer != nullptr && native::IsEnabled(m_pPeer->m_hWnd) ? TRUE : FALSE; }

namespace {

CWnd* TargetOfWindow(native::Window window) {
  CWndPeer* peer = CWndPeer::OfWindow(window);
  return peer == nullptr ? nullptr : peer->Target();
}

}  // namespace

CWnd* CWnd::SetFocus() {
  CWnd* pPrevious = GetFocus();
  if (m_pPeer != nullptr) {
    // In a dialog, through the dialog manager, which moves the default button and selects an edit's text.
    native::Window root = native::RootOf(m_pPeer->m_hWnd);
    if (root != m_pPeer->m_hWnd && native::IsDialogWindow(root)) {
      native::Send(root, 0x0028 /* WM_NEXTDLGCTL */, reinterpret_cast<WPARAM>(m_pPeer->m_hWnd), TRUE);
    } else {
      native::SetFocus(m_pPeer->m_hWnd);
    }
  }
  return pPrevious;
}

void CWnd::SetActiveWindow() {
  if (m_pPeer != nullptr) native::Activate(m_pPeer->m_hWnd);
}

CWnd* CWnd::GetFocus() { return TargetOfWindow(native::GetFocus()); }

CWnd* CWnd::GetActiveWindow() { return TargetOfWindow(native::GetActive()); }

int CWnd::GetDlgCtrlID() const { return m_pPeer == nullptr ? 0 : native::ControlId(m_pPeer->m_hWnd); }

CWnd* CWnd::GetDlgItem(int nID) const {
  return m_pPeer == nullptr ? nullptr : TargetOfWindow(native::ControlOf(m_pPeer->m_hWnd, nID));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_pPeer == nullptr ? 0 : native::Send(m_pPeer->m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_pPeer != nullptr && native::Post(m_pPeer->m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

BOOL CWnd::IsIconic() const { return m_pPeer != nullptr && native::IsIconic(m_pPeer->m_hWnd) ? TRUE : FALSE; }

namespace {

CRect RectOf(const native::Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

void CWnd::GetClientRect(CRect* lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = m_pPeer == nullptr ? CRect() : RectOf(native::ClientRect(m_pPeer->m_hWnd));
}

void CWnd::GetWindowRect(CRect* lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = m_pPeer == nullptr ? CRect() : RectOf(native::WindowRect(m_pPeer->m_hWnd));
}

void CWnd::GetWorkArea(CRect* lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = RectOf(native::WorkArea(m_pPeer == nullptr ? nullptr : m_pPeer->m_hWnd));
}

void CWnd::MoveWindowTo(int x, int y) {
  if (m_pPeer != nullptr) native::MoveTo(m_pPeer->m_hWnd, x, y);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
  if (m_pPeer == nullptr || m_pPeer->m_kind != native::Kind::Dialog) return nullptr;
  if (bRevert) m_pPeer->m_systemMenu = CMenu();
  return &m_pPeer->m_systemMenu;
}

BOOL CWnd::IsAttached() const { return m_pPeer != nullptr ? TRUE : FALSE; }

LRESULT CWnd::Default() {
  if (m_pPeer == nullptr || m_pPeer->m_messages.empty()) return 0;
  const CWndPeer::Message current = m_pPeer->m_messages.back();
  return DefaultWindowProc(*m_pPeer, current.message, current.wParam, current.lParam);
}
