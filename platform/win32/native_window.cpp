// Windows' side of the layer's windows: the hook that hands every message of
// a window to the layer, dialogs created from templates in memory, the
// owner-data list boxes, and the plain operations on a window.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <windowsx.h>

#include <algorithm>

#include "platform/win32/native.h"
#include "platform/win32/native_text.h"

namespace native {
namespace {

constexpr wchar_t PEER_PROPERTY[] = L"QuorvelPeer";
constexpr wchar_t PROC_PROPERTY[] = L"QuorvelProc";
constexpr wchar_t KIND_PROPERTY[] = L"QuorvelKind";

LRESULT CALLBACK HookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  void* peer = GetPropW(hwnd, PEER_PROPERTY);
  if (peer == nullptr) return DefaultProc(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    const LRESULT result = DefaultProc(hwnd, message, wParam, lParam);
    if (auto original = reinterpret_cast<WNDPROC>(GetPropW(hwnd, PROC_PROPERTY))) {
      SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    }
    RemovePropW(hwnd, PEER_PROPERTY);
    RemovePropW(hwnd, PROC_PROPERTY);
    RemovePropW(hwnd, KIND_PROPERTY);
    LayerWindowGone(peer);
    return result;
  }
  return LayerWindowProc(peer, hwnd, message, wParam, lParam);
}

HWND H(Window window) { return static_cast<HWND>(window); }

int ListLineHeight(HWND dialog) {
  HDC dc = GetDC(dialog);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(dialog, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);
  return metrics.tmHeight;
}

void DrawListLine(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) {
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
    return;
  }
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  void* peer = PeerOf(item.hwndItem);
  const std::wstring text =
      peer == nullptr ? std::wstring() : WideOf(LayerListLineText(peer, static_cast<std::int32_t>(item.itemID)));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  RECT textRect = item.rcItem;
  textRect.left += 2;
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &textRect,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

// The dialog procedure behind the dialog class's own: the owner-data lists
// are drawn here; everything else is the dialog manager's.
INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return FALSE;  // the layer sets the focus once OnInitDialog has run
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(ListLineHeight(hwnd));
      return TRUE;
    case WM_DRAWITEM:
      DrawListLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

std::wstring ClassName(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

}  // namespace

void Hook(Window window, void* peer, Kind kind) {
  HWND hwnd = H(window);
  SetPropW(hwnd, PEER_PROPERTY, peer);
  SetPropW(hwnd, KIND_PROPERTY, reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(kind) + 1));
  const auto current = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
  if (current == &HookProc) return;  // a class of the layer's own: the default is DefWindowProc
  SetPropW(hwnd, PROC_PROPERTY, reinterpret_cast<HANDLE>(current));
  SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HookProc));
}

void* PeerOf(Window window) { return window == nullptr ? nullptr : GetPropW(H(window), PEER_PROPERTY); }

Long DefaultProc(Window window, unsigned message, Word wParam, Long lParam) {
  if (auto original = reinterpret_cast<WNDPROC>(GetPropW(H(window), PROC_PROPERTY))) {
    return CallWindowProcW(original, H(window), message, wParam, lParam);
  }
  return FrameDefault(window, message, wParam, lParam);
}

Window CreateDialogFromTemplate(const std::vector<std::uint16_t>& image, Window owner,
                                void* (*makePeer)(Window window, Kind kind)) {
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(image.data()),
                                           H(owner), &DialogProc, 0);
  if (dialog == nullptr) return nullptr;
  Hook(dialog, makePeer(dialog, Kind::Dialog), Kind::Dialog);
  for (Window child : ChildrenOf(dialog)) {
    const Kind kind = ClassName(H(child)) == L"ListBox" ? Kind::ListBox : Kind::Control;
    Hook(child, makePeer(child, kind), kind);
  }
  return dialog;
}

std::vector<Window> ChildrenOf(Window window) {
  std::vector<Window> children;
  for (HWND child = GetWindow(H(window), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

int ControlId(Window window) { return GetDlgCtrlID(H(window)); }
std::uint32_t StyleOf(Window window) { return static_cast<std::uint32_t>(GetWindowLongPtrW(H(window), GWL_STYLE)); }
Window ControlOf(Window dialog, int id) { return GetDlgItem(H(dialog), id); }
Window RootOf(Window window) { return GetAncestor(H(window), GA_ROOT); }
bool IsDialogWindow(Window window) { return ClassName(H(window)) == L"#32770"; }
bool IsEditControl(Window window) { return window != nullptr && ClassName(H(window)) == L"Edit"; }

void FocusFirstTabStop(Window dialog) {
  if (HWND first = GetNextDlgTabItem(H(dialog), nullptr, FALSE)) SendMessageW(H(dialog), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

Window OwnerOf(Window window) { return GetWindow(H(window), GW_OWNER); }

std::string GetText(Window window) {
  const int length = GetWindowTextLengthW(H(window));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(H(window), text.data(), length + 1)));
  return TextOf(text);
}

void SetText(Window window, const std::string& text) { SetWindowTextW(H(window), WideOf(text).c_str()); }
bool Enable(Window window, bool enable) { return EnableWindow(H(window), enable ? TRUE : FALSE) != FALSE; }
bool IsEnabled(Window window) { return IsWindowEnabled(H(window)) != FALSE; }
bool IsVisible(Window window) { return IsWindowVisible(H(window)) != FALSE; }
void Show(Window window, int command) { ShowWindow(H(window), command); }

void Activate(Window window) {
  HWND root = GetAncestor(H(window), GA_ROOT);
  SetForegroundWindow(root);
  SetActiveWindow(root);
}

Window SetFocus(Window window) { return ::SetFocus(H(window)); }
Window GetFocus() { return ::GetFocus(); }
Window GetActive() { return ::GetActiveWindow(); }
void Destroy(Window window) { DestroyWindow(H(window)); }
Long Send(Window window, unsigned message, Word wParam, Long lParam) {
  return SendMessageW(H(window), message, wParam, lParam);
}
bool Post(Window window, unsigned message, Word wParam, Long lParam) {
  return PostMessageW(H(window), message, wParam, lParam) != FALSE;
}
bool IsIconic(Window window) { return ::IsIconic(H(window)) != FALSE; }

namespace {
Rect RectOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
}  // namespace

Rect ClientRect(Window window) {
  RECT r{};
  GetClientRect(H(window), &r);
  return RectOf(r);
}

Rect WindowRect(Window window) {
  RECT r{};
  GetWindowRect(H(window), &r);
  return RectOf(r);
}

Rect WorkArea(Window window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  HMONITOR monitor = MonitorFromWindow(H(window), MONITOR_DEFAULTTOPRIMARY);
  if (!GetMonitorInfoW(monitor, &info)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
  return RectOf(info.rcWork);
}

void MoveTo(Window window, int x, int y) {
  // A control's place is in its parent's client area, a top-level window's on the screen.
  SetWindowPos(H(window), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetBounds(Window window, const Rect& rect) {
  SetWindowPos(H(window), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void CenterOverOwner(Window window) {
  HWND owner = GetWindow(H(window), GW_OWNER);
  const Rect area = owner != nullptr && IsWindowVisible(owner) ? WindowRect(owner) : WorkArea(window);
  const Rect own = WindowRect(window);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  const Rect work = WorkArea(window);
  int x = area.left + (area.right - area.left - width) / 2;
  int y = area.top + (area.bottom - area.top - height) / 2;
  x = std::max(work.left, std::min(x, work.right - width));
  y = std::max(work.top, std::min(y, work.bottom - height));
  SetWindowPos(H(window), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Invalidate(Window window) { InvalidateRect(H(window), nullptr, FALSE); }

}  // namespace native
