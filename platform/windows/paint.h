#pragma once
// Painting a window: the paint context, icons and the system's icon size.

#include "platform/core/message_map.h"
#include "platform/core/types.h"

class CWnd;

constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
int GetSystemMetrics(int nIndex);

class CPaintDC {
public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  WPARAM GetSafeHdc() const;  // passed as the first parameter of WM_ICONERASEBKGND
  BOOL DrawIcon(int x, int y, HICON hIcon);

private:
  // The system's drawing context: the window's Qt painter, or the Windows
  // paint of the window; none outside its paint.
  void* m_pContext = nullptr;
  void* m_pWindow = nullptr;
};
