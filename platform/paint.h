#pragma once
// Painting a window: the paint context, icons and the system's icon size.

#include "platform/message_map.h"
#include "platform/types.h"

class CWnd;

constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
int GetSystemMetrics(int nIndex);

class CPaintDC {
public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC();
  WPARAM GetSafeHdc() const;  // passed as the first parameter of WM_ICONERASEBKGND
  BOOL DrawIcon(int x, int y, HICON hIcon);
};
