// Showing an indexed image enlarged: blocks of the palette colour, blinking
// and hatched marks, the outline, and the image pixel under a point.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scaled_image.h"

namespace {

// Palette colours 0x10 * (index + 1) for indices 0-3.
const std::uint32_t PALETTE[] = {0x10, 0x20, 0x30, 0x40};

// 2 x 2 pixels: indices 0 1 / 2 3.
IndexedImage SmallImage() { return {2, 2, {0, 1, 2, 3}}; }

std::vector<std::uint32_t> Compose(const IndexedImage& image, const ImageMarks& marks, bool bShow, ImageScale scale) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(image.nWidth * scale.x * image.nHeight * scale.y), 0xDEAD);
  ComposeScaledImage(image, PALETTE, marks, bShow, scale, out);
  return out;
}

TEST(ComposeScaledImage, EachPixelBecomesABlockOfItsColourAtEveryScale) {
  struct Case {
    ImageScale scale;
    std::vector<std::uint32_t> expected;
  };
  const Case cases[] = {
      {{1, 1}, {0x10, 0x20, 0x30, 0x40}},
      {{2, 1}, {0x10, 0x10, 0x20, 0x20, 0x30, 0x30, 0x40, 0x40}},
      {{1, 2}, {0x10, 0x20, 0x10, 0x20, 0x30, 0x40, 0x30, 0x40}},
      {{2, 2},
       {0x10, 0x10, 0x20, 0x20, 0x10, 0x10, 0x20, 0x20, 0x30, 0x30, 0x40, 0x40, 0x30, 0x30, 0x40, 0x40}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Compose(SmallImage(), {}, true, test.scale), test.expected) << test.scale.x << "x" << test.scale.y;
  }
}

// At scale 2 x 2, the hatching is the screen pixels whose x + y is 0, 4 or 8:
// (0, 0) of the top left block, (2, 2) of the bottom right one.
TEST(ComposeScaledImage, BlinkingMarksAreInvertedWhileShownAndHatchedMarksAreHatchedAlways) {
  constexpr std::uint32_t A = 0x10, B = 0x20, C = 0x30, D = 0x40;
  constexpr std::uint32_t NOT_A = 0xFFFFEF, NOT_D = 0xFFFFBF;
  ImageMarks marks;
  marks.mask = {MARK_BLINKING, MARK_NONE, MARK_NONE, MARK_HATCHED};
  const struct {
    bool bShow;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {true, {NOT_A, NOT_A, B, B, NOT_A, NOT_A, B, B, C, C, NOT_D, D, C, C, D, D}},
      {false, {NOT_A, A, B, B, A, A, B, B, C, C, NOT_D, D, C, C, D, D}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Compose(SmallImage(), marks, test.bShow, {2, 2}), test.expected) << test.bShow;
  }
}

TEST(ComposeScaledImage, HatchingRunsAlongEveryFourthDiagonal) {
  const IndexedImage image = {1, 1, {0}};
  ImageMarks marks;
  marks.mask = {MARK_HATCHED};
  const std::vector<std::uint32_t> out = Compose(image, marks, true, {8, 4});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(out[static_cast<std::size_t>(y * 8 + x)], (x + y) % 4 == 0 ? 0xFFFFEFu : 0x10u) << x << "," << y;
    }
  }
}

TEST(ComposeScaledImage, OutlineRunsAlongTheRectanglesOuterScreenPixels) {
  const IndexedImage image = {3, 3, std::vector<std::uint8_t>(9, 0)};
  ImageMarks marks;
  marks.outlines = {ImageRect{1, 1, 2, 2}};
  marks.outlineColour = 0xAB;
  const std::vector<std::uint32_t> out = Compose(image, marks, false, {1, 1});
  const std::vector<std::uint32_t> expected = {0x10, 0x10, 0x10, 0x10, 0xAB, 0xAB, 0x10, 0xAB, 0xAB};
  EXPECT_EQ(out, expected);
}

TEST(ComposeScaledImage, TooSmallOutputIsLeftAlone) {
  std::vector<std::uint32_t> out(3, 7);
  ComposeScaledImage(SmallImage(), PALETTE, {}, true, {1, 1}, out);
  EXPECT_EQ(out, (std::vector<std::uint32_t>{7, 7, 7}));
}

TEST(ComposeScaledImage, AnIndexBeyondThePaletteIsBlack) {
  const IndexedImage image = {2, 1, {3, 9}};
  EXPECT_EQ(Compose(image, {}, true, {1, 1}), (std::vector<std::uint32_t>{0x40, 0}));
}

TEST(ImagePointAt, DividesByTheScaleAndRefusesPointsOutside) {
  struct Case {
    int x, y;
    bool bInside;
    int imageX, imageY;
  };
  const Case cases[] = {
      {0, 0, true, 0, 0}, {3, 0, true, 1, 0}, {2, 1, true, 1, 1}, {4, 0, false, 0, 0},
      {0, 2, false, 0, 0}, {-1, 0, false, 0, 0},
  };
  for (const Case& test : cases) {
    const auto point = ImagePointAt(SmallImage(), {2, 1}, test.x, test.y);
    ASSERT_EQ(point.has_value(), test.bInside) << test.x << "," << test.y;
    if (point) {
      EXPECT_EQ(point->x, test.imageX);
      EXPECT_EQ(point->y, test.imageY);
    }
  }
}

}  // namespace
