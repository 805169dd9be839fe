// Dialog units and pixels: MulDiv, the base units of a font and a template
// rectangle converted to pixels.

#include <gtest/gtest.h>

#include "platform/core/dialog_units.h"

namespace {

TEST(MulDiv, RoundsHalfAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  // Worked by hand: a·b/c with the exact quotient's half-way cases rounded outwards.
  const Case cases[] = {
      {7, 6, 4, 11},    // 10.5
      {5, 6, 4, 8},     // 7.5
      {3, 6, 4, 5},     // 4.5
      {1, 6, 4, 2},     // 1.5
      {1, 5, 4, 1},     // 1.25
      {3, 13, 8, 5},    // 4.875
      {-7, 6, 4, -11},  // -10.5
      {7, -6, 4, -11},  // -10.5
      {7, 6, -4, -11},  // -10.5
      {0, 6, 4, 0},
      {2000000000, 3, 6, 1000000000},  // the product does not fit in 32 bits
  };
  for (const Case& test : cases) {
    EXPECT_EQ(MulDiv(test.a, test.b, test.c), test.expected) << test.a << "*" << test.b << "/" << test.c;
  }
  EXPECT_EQ(MulDiv(5, 5, 0), -1);  // no divisor
}

TEST(DialogBaseUnits, AverageOfTheFiftyTwoLettersRoundedAndTheFontHeight) {
  struct Case {
    int totalWidth, height;
    DialogBaseUnits expected;
  };
  // "MS Sans Serif" 8 pt on the original platform: the 52 letters are 312 pixels wide.
  const Case cases[] = {
      {312, 13, {6, 13}},
      {337, 15, {6, 15}},  // 6.48
      {338, 15, {7, 15}},  // 6.5 rounds up
      {363, 16, {7, 16}},  // 6.98
      {0, 0, {0, 0}},
  };
  for (const Case& test : cases) {
    const DialogBaseUnits base = BaseUnitsFromFontMetrics(test.totalWidth, test.height);
    EXPECT_EQ(base.baseX, test.expected.baseX) << test.totalWidth;
    EXPECT_EQ(base.baseY, test.expected.baseY) << test.height;
  }
}

TEST(DialogUnitsToPixels, ConvertsPositionAndSizeEachOnItsOwn) {
  struct Case {
    int x, y, cx, cy;
    DialogBaseUnits base;
    PixelRect expected;
  };
  // x·baseX/4 and y·baseY/8, rounded; odd values show that the width is
  // converted by itself, not as the difference of converted edges.
  const Case cases[] = {
      {0, 0, 298, 236, {6, 13}, {0, 0, 447, 384}},       // 1788/4; 3068/8 = 383.5
      {241, 7, 50, 14, {6, 13}, {362, 11, 75, 23}},      // 361.5, 11.375, 75, 22.75
      {1, 1, 1, 1, {6, 13}, {2, 2, 2, 2}},               // 1.5 and 1.625 round up
      {251, 82, 40, 14, {7, 15}, {439, 154, 70, 26}},    // 439.25, 153.75, 70, 26.25
      {3, 3, 3, 3, {7, 16}, {5, 6, 5, 6}},               // 5.25, 6
      {-2, -3, 5, 5, {6, 13}, {-3, -5, 8, 8}},           // negative positions round outwards
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << test.x << "," << test.y << "," << test.cx << "," << test.cy);
    const PixelRect got = DialogRectToPixels(test.x, test.y, test.cx, test.cy, test.base);
    EXPECT_EQ(got.x, test.expected.x);
    EXPECT_EQ(got.y, test.expected.y);
    EXPECT_EQ(got.width, test.expected.width);
    EXPECT_EQ(got.height, test.expected.height);
  }
  // A control at x 1 with width 1: converting its right edge (2 units, 3 pixels)
  // would give a width of 1 pixel; the width conversion gives 2.
  const PixelRect odd = DialogRectToPixels(1, 0, 1, 0, {6, 13});
  EXPECT_EQ(odd.width, 2);
  EXPECT_NE(HorizontalUnitsToPixels(2, {6, 13}) - HorizontalUnitsToPixels(1, {6, 13}), odd.width);
}

}  // namespace
