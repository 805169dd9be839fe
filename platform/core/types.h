#pragma once
// The integer and text types that the dialog code is written in.

#include <cstdint>
#include <string>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Texts are UTF-8 throughout; paths are passed to the system as they are.
using CString = std::string;

// A point in a window's client area, in pixels.
struct CPoint {
  int x = 0;
  int y = 0;
};

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
