#pragma once
// The integer and text types that the dialog code is written in.

#include <cstdint>
#include <string>

#include "system/integer_types.h"

using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Texts are UTF-8 throughout; paths are passed to the system as they are.
using CString = std::string;

// A point in a window's client area, in pixels.
struct CPoint {
  int x = 0;
  int y = 0;
};

struct CSize {
  int cx = 0;
  int cy = 0;
};

// A rectangle in pixels; right and bottom lie just outside it.
struct CRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// A loaded icon of the application's resources.
struct CIconHandle;
using HICON = const CIconHandle*;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
