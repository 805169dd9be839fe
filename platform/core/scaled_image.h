#pragma once
// Showing an indexed image enlarged: every image pixel becomes a block of
// scale-x by scale-y screen pixels of its palette colour (no smoothing), with
// marked pixels and rectangle outlines drawn over it. Window-free, so the
// layer's image view and its tests share it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "system/indexed_png.h"

// Inclusive bounds in image pixels.
struct ImageRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// How a marked pixel shows, as the values of ImageMarks::mask. The inverse of
// a colour contrasts with any colour.
enum ImageMark : std::uint8_t {
  MARK_NONE = 0,
  // In the inverse colour while the marks show, hatched while they do not.
  MARK_BLINKING = 1,
  // Hatched at all times: every fourth diagonal of screen pixels in the inverse colour.
  MARK_HATCHED = 2,
};

struct ImageMarks {
  // An ImageMark for each pixel; empty for none marked.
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

// Whether the screen pixel (x, y) of the scaled image lies on the hatching.
constexpr bool IsOnHatching(int x, int y) { return (x + y) % 4 == 0; }

// Writes the image at the scale as 0xRRGGBB values of the palette (black for
// an index beyond it), row-major, into out, which holds nWidth * scale.x *
// nHeight * scale.y values. bShowMarks chooses the phase of the blinking
// marks; the hatched marks and the outlines show in both.
void ComposeScaledImage(const IndexedImage& image, std::span<const std::uint32_t> palette, const ImageMarks& marks,
                        bool bShowMarks, ImageScale scale, std::span<std::uint32_t> out);

struct ImagePoint {
  int x;
  int y;
};

// The image pixel under a point of the scaled image, or none outside it.
std::optional<ImagePoint> ImagePointAt(const IndexedImage& image, ImageScale scale, int x, int y);
