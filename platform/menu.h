#pragma once
// A window's system menu, shown by the layer on Alt+Space, the context-menu key
// and a right click on the dialog's free background.

#include <vector>

#include "platform/types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

class CMenu {
public:
  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const char* lpszNewItem = nullptr);
  int GetMenuItemCount() const;
  // The id of item nPos; 0 for a separator, -1 (as UINT) past the end.
  UINT GetMenuItemID(int nPos) const;
  // The text of item nPos; empty for a separator.
  CString GetMenuItemText(int nPos) const;
  // MF_STRING or MF_SEPARATOR for item nPos.
  UINT GetMenuState(int nPos) const;
  // Back to the window system's own commands only, those a window of this
  // style offers: Move and Close, and Minimize where it has a minimize box.
  void ResetToWindowCommands(DWORD dwWindowStyle);

private:
  struct Item {
    UINT nFlags;
    UINT nID;
    CString text;
  };
  std::vector<Item> m_items;
};
