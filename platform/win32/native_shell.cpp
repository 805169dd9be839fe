// Windows' side of the shell's parts: message boxes, the file chooser, icons,
// painting an icon, the console of the program's start, and text conversion.

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#include <commdlg.h>

#include <cstdio>

#include "platform/win32/native.h"
#include "platform/win32/native_text.h"

namespace native {

std::wstring WideOf(std::string_view text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string TextOf(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
  return text;
}

int ShowMessageBox(Window owner, const std::string& text, const std::string& title, unsigned type) {
  return MessageBoxW(static_cast<HWND>(owner), WideOf(text).c_str(), WideOf(title).c_str(), type);
}

FileChosen ChooseFile(Window owner, const FileChoice& choice) {
  std::wstring filter;
  for (const auto& [name, pattern] : choice.filters) {
    filter += WideOf(name) + L'\0' + WideOf(pattern) + L'\0';
  }
  filter += L'\0';
  std::wstring path = WideOf(choice.initialName);
  path.resize(32768, L'\0');
  const std::wstring defaultExtension = WideOf(choice.defaultExtension);
  const std::wstring initialFolder = WideOf(choice.initialFolder);
  OPENFILENAMEW request{};
  request.lStructSize = sizeof request;
  request.hwndOwner = static_cast<HWND>(owner);
  request.lpstrFilter = choice.filters.empty() ? nullptr : filter.c_str();
  request.nFilterIndex = static_cast<DWORD>(choice.nFilterIndex + 1);
  request.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
  request.lpstrFile = path.data();
  request.nMaxFile = static_cast<DWORD>(path.size());
  request.lpstrDefExt = defaultExtension.empty() ? nullptr : defaultExtension.c_str();
  request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (choice.mustExist) request.Flags |= OFN_FILEMUSTEXIST;
  if (!choice.open) request.Flags |= OFN_OVERWRITEPROMPT;
  const BOOL chosen = choice.open ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request);
  if (!chosen) return {};
  return {TextOf(path.c_str()), request.nFilterIndex == 0 ? choice.nFilterIndex : request.nFilterIndex - 1};
}

void* MakeIcon(int width, int height, std::span<const std::uint32_t> argb) {
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = width;
  header.bV5Height = -height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (colour == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < argb.size(); ++i) pixels[i] = argb[i];
  HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = mask;
  info.hbmColor = colour;
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(colour);
  DeleteObject(mask);
  return icon;
}

void SetIcon(Window window, bool big, void* icon) {
  // Past the layer, which handed the icon here.
  DefaultProc(window, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void* BeginPaint(Window window) {
  auto* paint = new PAINTSTRUCT{};
  ::BeginPaint(static_cast<HWND>(window), paint);
  return paint;
}

void EndPaint(Window window, void* context) {
  auto* paint = static_cast<PAINTSTRUCT*>(context);
  ::EndPaint(static_cast<HWND>(window), paint);
  delete paint;
}

void* DeviceOf(void* context) { return static_cast<PAINTSTRUCT*>(context)->hdc; }

void DrawIcon(void* context, int x, int y, void* icon) {
  ::DrawIcon(static_cast<PAINTSTRUCT*>(context)->hdc, x, y, static_cast<HICON>(icon));
}

int IconSize() { return GetSystemMetrics(SM_CXICON); }

// A window program has no console of its own: its messages go to the
// console it was started from, where there is one and they go nowhere else.
void RunConsoleSetup() {
  const bool bHasOutput = GetStdHandle(STD_ERROR_HANDLE) != nullptr && GetStdHandle(STD_ERROR_HANDLE) != INVALID_HANDLE_VALUE;
  if (bHasOutput || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  std::FILE* ignored = nullptr;
  freopen_s(&ignored, "CONOUT$", "w", stdout);
  freopen_s(&ignored, "CONOUT$", "w", stderr);
}

void Exit(int status) { ExitProcess(static_cast<UINT>(status)); }

}  // namespace native
