#include "platform/windows/paint.h"

#include <QPainter>

#include "platform/windows/dialog_widget.h"
#include "platform/windows/icon.h"

int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXICON:
    case SM_CYICON:
      return ICON_SIZE;
    default:
      return 0;
  }
}

// Painting happens only inside the window's paint event, as WM_PAINT is sent from there.
CPaintDC::CPaintDC(CWnd* pWnd) {
  CDialogWidget* window = DialogWidgetOf(pWnd);
  m_pContext = window == nullptr ? nullptr : window->CurrentPainter();
}

CPaintDC::~CPaintDC() = default;

WPARAM CPaintDC::GetSafeHdc() const { return reinterpret_cast<WPARAM>(m_pContext); }

BOOL CPaintDC::DrawIcon(int x, int y, HICON hIcon) {
  if (m_pContext == nullptr || hIcon == nullptr) return FALSE;
  static_cast<QPainter*>(m_pContext)->drawPixmap(x, y, IconPixmap(*hIcon));
  return TRUE;
}
