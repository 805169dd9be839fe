// Windows' side of frame windows, their menus and status parts, the image
// view (drawn with StretchDIBits) and the system menu.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/win32/native.h"
#include "platform/win32/native_text.h"

namespace native {
namespace {

constexpr wchar_t FRAME_CLASS[] = L"QuorvelFrame";
constexpr wchar_t VIEW_CLASS[] = L"QuorvelImageView";
constexpr wchar_t WARNING_PROPERTY[] = L"QuorvelWarning";
constexpr COLORREF WARNING_COLOUR = RGB(0xC0, 0x00, 0x00);

// A window of one of the layer's classes is hooked when it is created.
LRESULT CALLBACK CreationProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* start = static_cast<std::pair<void*, Kind>*>(create->lpCreateParams);
    Hook(hwnd, start->first, start->second);
    // The class's own procedure is only the start: the default is FrameDefault.
    RemovePropW(hwnd, L"QuorvelProc");
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

HFONT StatusFont() {
  static HFONT font = [] {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return CreateFontIndirectW(&metrics.lfStatusFont);
  }();
  return font;
}

void PaintView(HWND hwnd) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd, &paint);
  RECT client{};
  GetClientRect(hwnd, &client);
  void* peer = PeerOf(hwnd);
  const ViewPicture picture = peer == nullptr ? ViewPicture{} : LayerViewPicture(peer);
  if (!picture.notice.empty() || picture.pixels.empty()) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring notice = WideOf(picture.notice);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, StatusFont());
    DrawTextW(dc, notice.c_str(), static_cast<int>(notice.size()), &client, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
  } else {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // 0xRRGGBB is the byte order B, G, R, 0 of a 32-bit DIB.
    StretchDIBits(dc, 0, 0, picture.width, picture.height, 0, 0, picture.width, picture.height, picture.pixels.data(),
                  &info, DIB_RGB_COLORS, SRCCOPY);
  }
  EndPaint(hwnd, &paint);
}

void RegisterClasses() {
  static const bool registered = [] {
    WNDCLASSEXW frame{};
    frame.cbSize = sizeof frame;
    frame.lpfnWndProc = &CreationProc;
    frame.hInstance = GetModuleHandleW(nullptr);
    frame.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = FRAME_CLASS;
    RegisterClassExW(&frame);
    WNDCLASSEXW view = frame;
    view.hbrBackground = nullptr;
    view.lpszClassName = VIEW_CLASS;
    RegisterClassExW(&view);
    return true;
  }();
  (void)registered;
}

void AppendItems(HMENU menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    const std::wstring text = WideOf(item.text);
    if (item.flags & MF_POPUP) {
      HMENU popup = CreatePopupMenu();
      AppendItems(popup, item.popup);
      AppendMenuW(menu, (item.flags & ~MF_POPUP) | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text.c_str());
    } else if (item.flags & MF_SEPARATOR) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu, item.flags, item.id, text.c_str());
    }
  }
}

}  // namespace

Window CreateFrame(Window owner, void* peer) {
  RegisterClasses();
  std::pair<void*, Kind> start{peer, Kind::Frame};
  return CreateWindowExW(0, FRAME_CLASS, L"", WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                         300, static_cast<HWND>(owner), nullptr, GetModuleHandleW(nullptr), &start);
}

Window CreateImageView(Window parent, void* peer) {
  RegisterClasses();
  std::pair<void*, Kind> start{peer, Kind::ImageView};
  return CreateWindowExW(0, VIEW_CLASS, L"", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, static_cast<HWND>(parent), nullptr,
                         GetModuleHandleW(nullptr), &start);
}

Window CreateStatusPart(Window frame, void* peer) {
  HWND part = CreateWindowExW(WS_EX_STATICEDGE, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 1,
                              1, static_cast<HWND>(frame), nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(part, WM_SETFONT, reinterpret_cast<WPARAM>(StatusFont()), FALSE);
  Hook(part, peer, Kind::StatusPart);
  return part;
}

void SetWarning(Window part, bool warning) {
  if (warning) {
    SetPropW(static_cast<HWND>(part), WARNING_PROPERTY, reinterpret_cast<HANDLE>(1));
  } else {
    RemovePropW(static_cast<HWND>(part), WARNING_PROPERTY);
  }
  InvalidateRect(static_cast<HWND>(part), nullptr, TRUE);
}

// The default of the layer's own classes: DefWindowProc, with the status
// parts' warning colour and the image view's painting.
Long FrameDefault(Window window, unsigned message, Word wParam, Long lParam) {
  HWND hwnd = static_cast<HWND>(window);
  if (message == WM_CTLCOLORSTATIC) {
    const auto dc = reinterpret_cast<HDC>(wParam);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetPropW(reinterpret_cast<HWND>(lParam), WARNING_PROPERTY) != nullptr ? WARNING_COLOUR
                                                                                         : GetSysColor(COLOR_BTNTEXT));
    return reinterpret_cast<Long>(GetSysColorBrush(COLOR_BTNFACE));
  }
  if (message == WM_PAINT && GetPropW(hwnd, L"QuorvelKind") == reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(Kind::ImageView) + 1)) {
    PaintView(hwnd);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

int MenuBarHeight(Window frame) {
  MENUBARINFO info{};
  info.cbSize = sizeof info;
  if (GetMenu(static_cast<HWND>(frame)) == nullptr || !GetMenuBarInfo(static_cast<HWND>(frame), OBJID_MENU, 0, &info)) {
    return 0;
  }
  return info.rcBar.bottom - info.rcBar.top;
}

int WrappedTextHeight(Window window, const std::string& text, int width) {
  HDC dc = GetDC(static_cast<HWND>(window));
  HGDIOBJ old = SelectObject(dc, StatusFont());
  const std::wstring wide = WideOf(text.empty() ? std::string("X") : text);
  RECT r{0, 0, width, 0};
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(static_cast<HWND>(window), dc);
  return r.bottom - r.top;
}

unsigned SetTimer(Window window, std::uintptr_t id, unsigned milliseconds) {
  return static_cast<unsigned>(::SetTimer(static_cast<HWND>(window), id, milliseconds, nullptr));
}

bool KillTimer(Window window, std::uintptr_t id) { return ::KillTimer(static_cast<HWND>(window), id) != FALSE; }

namespace {

// Wine's system menu keeps Size, Minimize and Maximize for a window without
// the border or boxes they need; Windows offers none of them there.
void RemoveCommandsTheStyleLacks(HMENU menu, DWORD style) {
  if (!(style & WS_THICKFRAME)) DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
  if (!(style & WS_MINIMIZEBOX)) DeleteMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
  if (!(style & WS_MAXIMIZEBOX)) DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
  if (!(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) DeleteMenu(menu, SC_RESTORE, MF_BYCOMMAND);
}

}  // namespace

void SetSystemMenuItems(Window window, const std::vector<MenuItem>& items) {
  HWND hwnd = static_cast<HWND>(window);
  GetSystemMenu(hwnd, TRUE);  // back to the system's own
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  if (menu == nullptr) return;
  RemoveCommandsTheStyleLacks(menu, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)));
  // The system's own commands are there already; the layer adds its items after them.
  std::vector<MenuItem> added;
  for (const MenuItem& item : items) {
    if ((item.flags & MF_SEPARATOR) || item.id < 0xF000) added.push_back(item);
  }
  while (!added.empty() && (added.front().flags & MF_SEPARATOR) && GetMenuItemCount(menu) == 0) added.erase(added.begin());
  AppendItems(menu, added);
}

void SetMenuBar(Window window, const std::vector<MenuItem>& items) {
  HWND hwnd = static_cast<HWND>(window);
  HMENU old = GetMenu(hwnd);
  HMENU bar = CreateMenu();
  AppendItems(bar, items);
  SetMenu(hwnd, bar);
  if (old != nullptr) DestroyMenu(old);
  ::DrawMenuBar(hwnd);
}

namespace {

void SyncItems(HMENU menu, const std::vector<MenuItem>& items) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count && i < static_cast<int>(items.size()); ++i) {
    const MenuItem& item = items[static_cast<std::size_t>(i)];
    if (item.flags & MF_POPUP) {
      if (HMENU popup = GetSubMenu(menu, i)) SyncItems(popup, item.popup);
      continue;
    }
    if (item.flags & MF_SEPARATOR) continue;
    std::wstring text = WideOf(item.text);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_STRING;
    info.fState = ((item.flags & MF_GRAYED) ? MFS_GRAYED : 0) | ((item.flags & MF_CHECKED) ? MFS_CHECKED : 0);
    info.dwTypeData = text.data();
    SetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
  }
}

}  // namespace

void SyncMenuBar(Window window, const std::vector<MenuItem>& items) {
  if (HMENU bar = GetMenu(static_cast<HWND>(window))) SyncItems(bar, items);
  ::DrawMenuBar(static_cast<HWND>(window));
}

Rect OuterForClient(Window window, int width, int height) {
  HWND hwnd = static_cast<HWND>(window);
  RECT r{0, 0, width, height};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)), GetMenu(hwnd) != nullptr,
                     static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
  // A menu bar that wraps onto more rows adds them.
  const int extraMenuRows = GetMenu(hwnd) != nullptr ? MenuBarHeight(window) - GetSystemMetrics(SM_CYMENU) : 0;
  return {r.left, r.top, r.right, r.bottom + (extraMenuRows > 0 ? extraMenuRows : 0)};
}

Rect PlaceInParent(Window window) {
  HWND hwnd = static_cast<HWND>(window);
  RECT r{};
  GetWindowRect(hwnd, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right, r.bottom};
}

}  // namespace native
