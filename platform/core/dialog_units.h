#pragma once
// Dialog units and pixels, the way the window system converts them: the
// dialog font's base units are the average width of the 52 Latin letters and
// the font's height; x·baseX/4 and y·baseY/8, rounded.

#include "platform/core/types.h"

// a·b/c in 64 bits, rounded half away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

struct DialogBaseUnits {
  int baseX;
  int baseY;
};

// totalLetterWidth: the width in pixels of "a…zA…Z" drawn in the dialog font.
DialogBaseUnits BaseUnitsFromFontMetrics(int totalLetterWidth, int fontHeight);

struct PixelRect {
  int x, y, width, height;
  bool operator==(const PixelRect&) const = default;
};

int HorizontalUnitsToPixels(int units, const DialogBaseUnits& base);
int VerticalUnitsToPixels(int units, const DialogBaseUnits& base);

// The width and height are converted on their own, not as right and bottom
// edges, so a control keeps its size wherever it stands.
PixelRect DialogRectToPixels(int x, int y, int cx, int cy, const DialogBaseUnits& base);
