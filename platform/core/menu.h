#pragma once
// A menu: a window's system menu, shown by the layer on Alt+Space, the
// context-menu key and a right click on the dialog's free background, or a
// frame window's menu bar, whose items are pop-up menus of commands.

#include <memory>
#include <vector>

#include "platform/core/types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYCOMMAND = 0x0000;
// Shown as one of a choice, with a radio mark: the neighbouring radio items
// between two separators are the choice.
constexpr UINT MF_RADIOCHECK = 0x0200;
// Shown as an item that is on or off, with its check box from the start.
constexpr UINT MF_CHECKABLE = 0x4000;

class CMenu {
public:
  // MF_STRING, MF_SEPARATOR, with MF_GRAYED, MF_CHECKED, MF_RADIOCHECK and MF_CHECKABLE.
  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const char* lpszNewItem = nullptr);
  // A pop-up menu of its own, owned by this one, behind an item with the text.
  CMenu* AppendPopup(const char* lpszNewItem);
  // The pop-up menu of item nPos, or nullptr.
  CMenu* GetSubMenu(int nPos) const;
  // Set the check mark or the grey state of the item with command nID, in
  // this menu or its pop-ups; the previous state, or -1 (as UINT) for no such item.
  UINT CheckMenuItem(UINT nID, UINT nCheck);
  UINT EnableMenuItem(UINT nID, UINT nEnable);
  // Gives the item with command nPosition (MF_BYCOMMAND, the only form taken)
  // the command nIDNewItem, the text and the grey state of nFlags; FALSE
  // when there is no such item.
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, const char* lpszNewItem);
  int GetMenuItemCount() const;
  // The id of item nPos; 0 for a separator, -1 (as UINT) past the end.
  UINT GetMenuItemID(int nPos) const;
  // The text of item nPos; empty for a separator.
  CString GetMenuItemText(int nPos) const;
  // MF_STRING, MF_SEPARATOR or MF_POPUP for item nPos, with MF_GRAYED,
  // MF_CHECKED, MF_RADIOCHECK and MF_CHECKABLE.
  UINT GetMenuState(int nPos) const;
  // Back to the window system's own commands only, those a window of this
  // style offers: Move and Close, and Minimize where it has a minimize box.
  void ResetToWindowCommands(DWORD dwWindowStyle);

private:
  struct Item {
    UINT nFlags;
    UINT nID;
    CString text;
    std::shared_ptr<CMenu> pPopup;
  };
  Item* FindItem(UINT nID);
  std::vector<Item> m_items;
};
