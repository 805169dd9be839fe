#include "platform/core/dialog_units.h"

#include <cstdint>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
  const std::int64_t numerator = c < 0 ? -product : product;
  const std::int64_t half = divisor / 2;
  const std::int64_t rounded = numerator >= 0 ? (numerator + half) / divisor : -((-numerator + half) / divisor);
  return static_cast<int>(rounded);
}

DialogBaseUnits BaseUnitsFromFontMetrics(int totalLetterWidth, int fontHeight) {
  // The average over 26 letter pairs, halved with rounding, as the system does it.
  return {(totalLetterWidth / 26 + 1) / 2, fontHeight};
}

int HorizontalUnitsToPixels(int units, const DialogBaseUnits& base) { return MulDiv(units, base.baseX, 4); }

int VerticalUnitsToPixels(int units, const DialogBaseUnits& base) { return MulDiv(units, base.baseY, 8); }

PixelRect DialogRectToPixels(int x, int y, int cx, int cy, const DialogBaseUnits& base) {
  return {HorizontalUnitsToPixels(x, base), VerticalUnitsToPixels(y, base), HorizontalUnitsToPixels(cx, base),
          VerticalUnitsToPixels(cy, base)};
}
