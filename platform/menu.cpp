/*
 * Keeps a menu as a list of items addressed by position, counted from 0; a position outside it
 * gives -1 as UINT, or empty text.
 */
#include "platform/menu.h"

#include "platform/messages.h"
#include "platform/styles.h"

// MF_SEPARATOR outweighs the rest: id and text are dropped. Other flags are not kept, so the item
// is stored as MF_STRING; null text becomes empty.
BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem) {
  if (nFlags & MF_SEPARATOR) {
    m_items.push_back({MF_SEPARATOR, 0, {}});
    return TRUE;
  }
  m_items.push_back({MF_STRING, nIDNewItem, lpszNewItem == nullptr ? "" : lpszNewItem});
  return TRUE;
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(m_items.size()); }

UINT CMenu::GetMenuItemID(int nPos) const {
  if (nPos < 0 || nPos >= GetMenuItemCount()) return static_cast<UINT>(-1);
  return m_items[static_cast<std::size_t>(nPos)].nID;
}

CString CMenu::GetMenuItemText(int nPos) const {
  if (nPos < 0 || nPos >= GetMenuItemCount()) return {};
  return m_items[static_cast<std::size_t>(nPos)].text;
}

UINT CMenu::GetMenuState(int nPos) const {
  if (nPos < 0 || nPos >= GetMenuItemCount()) return static_cast<UINT>(-1);
  return m_items[static_cast<std::size_t>(nPos)].nFlags;
}

// Replaces the whole list, so items added by AppendMenu are gone and must be appended again.
void CMenu::ResetToWindowCommands(DWORD dwWindowStyle) {
  // A fixed dialog offers neither size nor state commands, so nothing divides Move from Close.
  if (!(dwWindowStyle & WS_MINIMIZEBOX)) {
    m_items = {{MF_STRING, SC_MOVE, "&Move"}, {MF_STRING, SC_CLOSE, "&Close\tAlt+F4"}};
    return;
  }
  m_items = {
      {MF_STRING, SC_MOVE, "&Move"},
      {MF_STRING, SC_MINIMIZE, "Mi&nimize"},
      {MF_SEPARATOR, 0, {}},
      {MF_STRING, SC_CLOSE, "&Close\tAlt+F4"},
  };
}
