// Windows' side of the message loops: accelerators first, then the dialog
// manager's keys for a dialog, then the window; and the windows a modal one
// disables.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/win32/native.h"

namespace native {
namespace {

AcceleratorLookup g_lookup = nullptr;

unsigned Modifiers() {
  unsigned modifiers = 0;
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= FSHIFT;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= FCONTROL;
  if (GetKeyState(VK_MENU) < 0) modifiers |= FALT;
  return modifiers;
}

bool TranslateLayerAccelerator(const MSG& msg) {
  if (g_lookup == nullptr || (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)) return false;
  HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  if (root == nullptr || !IsWindowEnabled(root)) return false;
  const unsigned command = g_lookup(root, static_cast<unsigned>(msg.wParam), Modifiers(), IsEditControl(::GetFocus()));
  if (command == 0) return false;
  // A command as a menu sends it: the id alone, no notification code.
  SendMessageW(root, WM_COMMAND, command & 0xFFFF, 0);
  return true;
}

void Handle(MSG& msg) {
  if (TranslateLayerAccelerator(msg)) return;
  HWND root = msg.hwnd == nullptr ? nullptr : GetAncestor(msg.hwnd, GA_ROOT);
  if (root != nullptr && IsDialogWindow(root) && IsDialogMessageW(root, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

struct OthersSearch {
  HWND keep;
  std::vector<Window> disabled;
};

BOOL CALLBACK DisableOne(HWND hwnd, LPARAM lParam) {
  auto& search = *reinterpret_cast<OthersSearch*>(lParam);
  // A window owned by the one kept stays usable with it.
  if (hwnd == search.keep || GetWindow(hwnd, GW_OWNER) == search.keep || !IsWindowEnabled(hwnd)) return TRUE;
  EnableWindow(hwnd, FALSE);
  search.disabled.push_back(hwnd);
  return TRUE;
}

}  // namespace

void SetAcceleratorLookup(AcceleratorLookup lookup) { g_lookup = lookup; }

bool PumpOneMessage() {
  MSG msg{};
  const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  Handle(msg);
  return true;
}

void PumpWaitingMessages() {
  MSG msg{};
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    Handle(msg);
  }
}

std::vector<Window> DisableOthers(Window keep) {
  OthersSearch search{static_cast<HWND>(keep), {}};
  EnumThreadWindows(GetCurrentThreadId(), &DisableOne, reinterpret_cast<LPARAM>(&search));
  return search.disabled;
}

void EnableAgain(const std::vector<Window>& windows) {
  for (Window window : windows) {
    if (IsWindow(static_cast<HWND>(window))) EnableWindow(static_cast<HWND>(window), TRUE);
  }
}

}  // namespace native
