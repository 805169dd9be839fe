#pragma once
// Painting a window: the paint context, icons and the system's icon size.

#include "platform/core/message_map.h"
#include "platform/core/types.h"

class CWnd;
class QPainter;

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
  QPainter* m_pPainter;  // the window's painter; none outside its paint event
};
