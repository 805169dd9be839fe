#include "system/win32/wide_text.h"

#include <windows.h>

std::wstring WideOfText(std::string_view text) {
  if (text.empty()) return {};
  const int nLength = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(nLength), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), nLength);
  return wide;
}

std::string TextOfWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int nLength =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(nLength), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), nLength, nullptr, nullptr);
  return text;
}
