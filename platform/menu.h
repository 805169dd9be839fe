#pragma once
// A window's system menu, shown by the layer on Alt+Space, the context-menu key
// and a right click on the dialog's free background.

#include "platform/types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu {
public:
  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const char* lpszNewItem = nullptr);
  int GetMenuItemCount() const;
  // nFlags of item nPos, its id and its text (empty for a separator).
  UINT GetMenuItemID(int nPos) const;
  CString GetMenuItemText(int nPos) const;
};
