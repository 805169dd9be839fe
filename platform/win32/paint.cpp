#include "platform/windows/paint.h"

#include "platform/win32/icon.h"
#include "platform/win32/native.h"
#include "platform/win32/wnd_peer.h"

int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON:
      return native::IconSize();
    default:
      return 0;
  }
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWindow(CWndPeer::WindowOf(pWnd)) {
  m_pContext = m_pWindow == nullptr ? nullptr : native::BeginPaint(m_pWindow);
}

CPaintDC::~CPaintDC() {
  if (m_pContext != nullptr) native::EndPaint(m_pWindow, m_pContext);
}

WPARAM CPaintDC::GetSafeHdc() const { return reinterpret_cast<WPARAM>(m_pContext == nullptr ? nullptr : native::DeviceOf(m_pContext)); }

BOOL CPaintDC::DrawIcon(int x, int y, HICON hIcon) {
  if (m_pContext == nullptr || hIcon == nullptr) return FALSE;
  native::DrawIcon(m_pContext, x, y, NativeIconOf(*hIcon, true));
  return TRUE;
}
