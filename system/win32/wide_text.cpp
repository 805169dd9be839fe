#include "system/win32/wide_text.h"

#include <windows.h>

#include <new>

#include "system/memory_exception.h"

std::wstring WideOfText(std::string_view text) {
  if (text.empty()) return {};
  const int nLength = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide;
  // The file layer raises its own exception when memory runs out.
  try {
    wide.resize(static_cast<std::size_t>(nLength));
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), nLength);
  return wide;
}

std::string TextOfWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int nLength =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text;
  try {
    text.resize(static_cast<std::size_t>(nLength));
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), nLength, nullptr, nullptr);
  return text;
}
