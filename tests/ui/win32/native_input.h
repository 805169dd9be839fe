#pragma once
// What the Win32 dialog tests do to a window as Windows itself would, and what
// they read back from the system: kept apart, as only this file's source
// includes <windows.h>. Windows are the layer's native::Window (an HWND).

#include <string>
#include <vector>

#include "platform/win32/native.h"

namespace native_input {

// A click of a push button, by the button's own handling (BM_CLICK).
void ClickButton(native::Window button);
// Escape pressed on the window that has the keyboard, through the message loop.
void PostEscape(native::Window focused);
// The close box of a top-level window (its system command).
void PostCloseBox(native::Window window);
// Whether the window and its owners are shown (IsWindowVisible).
bool IsShown(native::Window window);
// The command ids of the window's system menu as Windows shows it, separators left out.
std::vector<unsigned> SystemMenuCommands(native::Window window);

}  // namespace native_input
