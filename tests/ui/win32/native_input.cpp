#include <windows.h>

#include "tests/ui/win32/native_input.h"

namespace native_input {

void ClickButton(native::Window button) { SendMessageW(static_cast<HWND>(button), BM_CLICK, 0, 0); }

void PostEscape(native::Window focused) {
  PostMessageW(static_cast<HWND>(focused), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  PostMessageW(static_cast<HWND>(focused), WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001u));
}

void PostCloseBox(native::Window window) { PostMessageW(static_cast<HWND>(window), WM_SYSCOMMAND, SC_CLOSE, 0); }

bool IsShown(native::Window window) { return IsWindowVisible(static_cast<HWND>(window)) != FALSE; }

std::vector<unsigned> SystemMenuCommands(native::Window window) {
  HWND hwnd = static_cast<HWND>(window);
  // The menu is filled in as it opens, as the system sends WM_INITMENU then.
  SendMessageW(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(GetSystemMenu(hwnd, FALSE)), 0);
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  std::vector<unsigned> ids;
  for (int i = 0; menu != nullptr && i < GetMenuItemCount(menu); ++i) {
    const UINT id = GetMenuItemID(menu, i);
    if (id != 0 && id != static_cast<UINT>(-1)) ids.push_back(id);
  }
  return ids;
}

}  // namespace native_input
