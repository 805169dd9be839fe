#include "platform/windows/wnd.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "platform/windows/dispatch.h"
#include "platform/windows/keyboard_window.h"
#include "platform/windows/peer_widget.h"

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (m_pPeer != nullptr) m_pPeer->Detach(*this);
}

void CWnd::GetWindowText(CString& rString) const {
  rString = m_pPeer == nullptr ? CString() : m_pPeer->m_pOwner->GetText();
}

void CWnd::SetWindowText(const char* lpszString) {
  if (m_pPeer != nullptr) m_pPeer->m_pOwner->SetText(lpszString == nullptr ? "" : lpszString);
}

BOOL CWnd::EnableWindow(BOOL bEnable) {
  if (m_pPeer == nullptr) return FALSE;
  QWidget* widget = m_pPeer->m_pWidget;
  const BOOL bWasDisabled = widget->isEnabled() ? FALSE : TRUE;
  widget->setEnabled(bEnable != FALSE);
  return bWasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
  return m_pPeer != nullptr && m_pPeer->m_pWidget->isEnabled() ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus() {
  CWnd* pPrevious = GetFocus();
  if (m_pPeer != nullptr) m_pPeer->m_pWidget->setFocus(Qt::OtherFocusReason);
  return pPrevious;
}

void CWnd::SetActiveWindow() {
  if (m_pPeer == nullptr) return;
  QWidget* window = m_pPeer->m_pWidget->window();
  window->raise();
  ActivateWindow(window);
}

CWnd* CWnd::GetActiveWindow() {
  QWidget* window = KeyboardWindow();
  CWndPeer* peer = window == nullptr ? nullptr : CWndPeer::OfWidget(window);
  return peer == nullptr ? nullptr : peer->Target();
}

CWnd* CWnd::GetFocus() {
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
    if (CWndPeer* peer = CWndPeer::OfWidget(widget)) return peer->Target();
    if (widget->isWindow()) break;
  }
  return nullptr;
}

int CWnd::GetDlgCtrlID() const { return m_pPeer == nullptr ? 0 : m_pPeer->m_nId; }

CWnd* CWnd::GetDlgItem(int nID) const {
  CWndPeer* control = m_pPeer == nullptr ? nullptr : m_pPeer->m_pOwner->FindControl(nID);
  return control == nullptr ? nullptr : control->Target();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_pPeer == nullptr ? 0 : DispatchMessage(*m_pPeer, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pPeer == nullptr) return FALSE;
  QWidget* widget = m_pPeer->m_pWidget;
  // The widget is the call's context, so a window gone by then gets nothing.
  QTimer::singleShot(0, widget, [widget, message, wParam, lParam] {
    if (CWndPeer* peer = CWndPeer::OfWidget(widget)) DispatchMessage(*peer, message, wParam, lParam);
  });
  return TRUE;
}

BOOL CWnd::IsIconic() const { return m_pPeer != nullptr && m_pPeer->m_pWidget->isMinimized() ? TRUE : FALSE; }

void CWnd::GetClientRect(CRect* lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = CRect();
  if (m_pPeer == nullptr) return;
  lpRect->right = m_pPeer->m_pWidget->width();
  lpRect->bottom = m_pPeer->m_pWidget->height();
}

namespace {

CRect RectOf(const QRect& rect) { return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}; }

}  // namespace

void CWnd::GetWindowRect(CRect* lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = CRect();
  if (m_pPeer == nullptr) return;
  const QWidget* widget = m_pPeer->m_pWidget;
  if (widget->isWindow()) {
    *lpRect = RectOf(widget->frameGeometry());
    return;
  }
  *lpRect = RectOf(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

void CWnd::GetWorkArea(CRect* lpRect) const {
  if (lpRect == nullptr) return;
  const QScreen* screen = m_pPeer != nullptr ? m_pPeer->m_pWidget->screen() : QGuiApplication::primaryScreen();
  *lpRect = screen == nullptr ? CRect() : RectOf(screen->availableGeometry());
}

void CWnd::MoveWindowTo(int x, int y) {
  if (m_pPeer != nullptr) m_pPeer->m_pWidget->move(x, y);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
  return m_pPeer == nullptr ? nullptr : m_pPeer->m_pOwner->GetSystemMenu(bRevert != FALSE);
}

BOOL CWnd::IsAttached() const { return m_pPeer != nullptr ? TRUE : FALSE; }

LRESULT CWnd::Default() {
  if (m_pPeer == nullptr || m_pPeer->m_messages.empty()) return 0;
  const CWndPeer::Message current = m_pPeer->m_messages.back();
  return m_pPeer->m_pOwner->DefaultWindowProc(current.message, current.wParam, current.lParam);
}
