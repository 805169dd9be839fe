#pragma once
// An image of palette indices and the rules for showing it enlarged: every
// image pixel becomes a block of scale-x by scale-y screen pixels of its
// palette colour (no smoothing), marked pixels and rectangle outlines drawn
// over it. Window-free, so the layer's image view and its tests share it.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // row-major, width * height, each below 16
  std::array<std::uint32_t, 16> palette{};  // 0xRRGGBB
};

// Inclusive bounds in image pixels.
struct ImageRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct ImageMarks {
  // Nonzero for a marked pixel; empty for none. Marked pixels are shown in
  // the inverse of their colour, which contrasts with any colour.
  std::vector<std::uint8_t> mask;
  // Each drawn one screen pixel wide along the rectangle's outer image pixels.
  std::vector<ImageRect> outlines;
  std::uint32_t outlineColour = 0xFF00FF;
};

struct ImageScale {
  int x = 1;
  int y = 1;
};

constexpr std::uint32_t InvertedColour(std::uint32_t colour) { return ~colour & 0xFFFFFF; }

// Writes the image at the scale as 0xRRGGBB values, row-major, into out,
// which holds width * scale.x * height * scale.y values. The marks are drawn
// only when bShowMarks; the outlines always.
void ComposeScaledImage(const IndexedImage& image, const ImageMarks& marks, bool bShowMarks, ImageScale scale,
                        std::span<std::uint32_t> out);

struct ImagePoint {
  int x;
  int y;
};

// The image pixel under a point of the scaled image, or none outside it.
std::optional<ImagePoint> ImagePointAt(const IndexedImage& image, ImageScale scale, int x, int y);
