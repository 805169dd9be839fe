#include "platform/core/menu.h"

#include "platform/core/messages.h"
#include "platform/core/styles.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const char* lpszNewItem) {
  if (nFlags & MF_SEPARATOR) {
    m_items.push_back({MF_SEPARATOR, 0, {}, nullptr});
    return TRUE;
  }
  m_items.push_back({nFlags & (MF_GRAYED | MF_CHECKED | MF_RADIOCHECK | MF_CHECKABLE), nIDNewItem, lpszNewItem == nullptr ? "" : lpszNewItem, nullptr});
  return TRUE;
}

CMenu* CMenu::AppendPopup(const char* lpszNewItem) {
  auto pPopup = std::make_shared<CMenu>();
  m_items.push_back({MF_POPUP, 0, lpszNewItem == nullptr ? "" : lpszNewItem, pPopup});
  return pPopup.get();
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  if (nPos < 0 || nPos >= GetMenuItemCount()) return nullptr;
  return m_items[static_cast<std::size_t>(nPos)].pPopup.get();
}

CMenu::Item* CMenu::FindItem(UINT nID) {
  for (Item& item : m_items) {
    if (item.pPopup != nullptr) {
      if (Item* pFound = item.pPopup->FindItem(nID)) return pFound;
    } else if (!(item.nFlags & MF_SEPARATOR) && item.nID == nID) {
      return &item;
    }
  }
  return nullptr;
}

UINT CMenu::CheckMenuItem(UINT nID, UINT nCheck) {
  Item* pItem = FindItem(nID);
  if (pItem == nullptr) return static_cast<UINT>(-1);
  const UINT nPrevious = pItem->nFlags & MF_CHECKED;
  pItem->nFlags = (pItem->nFlags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
  return nPrevious;
}

UINT CMenu::EnableMenuItem(UINT nID, UINT nEnable) {
  Item* pItem = FindItem(nID);
  if (pItem == nullptr) return static_cast<UINT>(-1);
  const UINT nPrevious = pItem->nFlags & MF_GRAYED;
  pItem->nFlags = (pItem->nFlags & ~MF_GRAYED) | (nEnable & MF_GRAYED);
  return nPrevious;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const char* lpszNewItem) {
  Item* pItem = FindItem(nPosition);
  if (pItem == nullptr) return FALSE;
  pItem->nID = nIDNewItem;
  pItem->nFlags = (pItem->nFlags & ~MF_GRAYED) | (nFlags & MF_GRAYED);
  pItem->text = lpszNewItem == nullptr ? "" : lpszNewItem;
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

void CMenu::ResetToWindowCommands(DWORD dwWindowStyle) {
  // A fixed dialog offers neither size nor state commands, so nothing divides Move from Close.
  if (!(dwWindowStyle & WS_MINIMIZEBOX)) {
    m_items = {{MF_STRING, SC_MOVE, "&Move", nullptr}, {MF_STRING, SC_CLOSE, "&Close\tAlt+F4", nullptr}};
    return;
  }
  m_items = {
      {MF_STRING, SC_MOVE, "&Move", nullptr},
      {MF_STRING, SC_MINIMIZE, "Mi&nimize", nullptr},
      {MF_SEPARATOR, 0, {}, nullptr},
      {MF_STRING, SC_CLOSE, "&Close\tAlt+F4", nullptr},
  };
}
