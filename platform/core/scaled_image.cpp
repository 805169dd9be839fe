#include "platform/core/scaled_image.h"

#include <algorithm>

namespace {

void DrawOutline(const ImageRect& rect, std::uint32_t colour, ImageScale scale, int nScaledWidth,
                 int nScaledHeight, std::span<std::uint32_t> out) {
  const int left = std::max(0, rect.left * scale.x);
  const int right = std::min(nScaledWidth - 1, (rect.right + 1) * scale.x - 1);
  const int top = std::max(0, rect.top * scale.y);
  const int bottom = std::min(nScaledHeight - 1, (rect.bottom + 1) * scale.y - 1);
  if (left > right || top > bottom) return;
  for (int x = left; x <= right; ++x) {
    out[static_cast<std::size_t>(top * nScaledWidth + x)] = colour;
    out[static_cast<std::size_t>(bottom * nScaledWidth + x)] = colour;
  }
  for (int y = top; y <= bottom; ++y) {
    out[static_cast<std::size_t>(y * nScaledWidth + left)] = colour;
    out[static_cast<std::size_t>(y * nScaledWidth + right)] = colour;
  }
}

// Inverts the pixel's block on the hatching.
void HatchBlock(int x, int y, ImageScale scale, int nScaledWidth, std::span<std::uint32_t> out) {
  for (int sy = y * scale.y; sy < (y + 1) * scale.y; ++sy) {
    std::uint32_t* pRow = out.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(nScaledWidth);
    for (int sx = x * scale.x; sx < (x + 1) * scale.x; ++sx) {
      if (IsOnHatching(sx, sy)) pRow[sx] = InvertedColour(pRow[sx]);
    }
  }
}

bool IsInverted(std::uint8_t mark, bool bShowMarks) { return bShowMarks && mark == MARK_BLINKING; }

bool IsHatched(std::uint8_t mark, bool bShowMarks) {
  return mark == MARK_HATCHED || (!bShowMarks && mark == MARK_BLINKING);
}

void HatchMarks(const IndexedImage& image, const ImageMarks& marks, bool bShowMarks, ImageScale scale,
                std::span<std::uint32_t> out) {
  const int nScaledWidth = image.nWidth * scale.x;
  for (int y = 0; y < image.nHeight; ++y) {
    for (int x = 0; x < image.nWidth; ++x) {
      if (IsHatched(marks.mask[static_cast<std::size_t>(y * image.nWidth + x)], bShowMarks)) {
        HatchBlock(x, y, scale, nScaledWidth, out);
      }
    }
  }
}

}  // namespace

void ComposeScaledImage(const IndexedImage& image, std::span<const std::uint32_t> palette, const ImageMarks& marks,
                        bool bShowMarks, ImageScale scale, std::span<std::uint32_t> out) {
  const int nScaledWidth = image.nWidth * scale.x;
  const int nScaledHeight = image.nHeight * scale.y;
  if (nScaledWidth <= 0 || nScaledHeight <= 0 ||
      out.size() < static_cast<std::size_t>(nScaledWidth) * static_cast<std::size_t>(nScaledHeight)) {
    return;
  }
  const bool bMarking = marks.mask.size() == image.indices.size();
  for (int y = 0; y < image.nHeight; ++y) {
    std::uint32_t* pRow = out.data() + static_cast<std::size_t>(y * scale.y) * static_cast<std::size_t>(nScaledWidth);
    for (int x = 0; x < image.nWidth; ++x) {
      const std::size_t nPixel = static_cast<std::size_t>(y * image.nWidth + x);
      const std::uint8_t index = image.indices[nPixel];
      std::uint32_t colour = index < palette.size() ? palette[index] : 0;
      if (bMarking && IsInverted(marks.mask[nPixel], bShowMarks)) colour = InvertedColour(colour);
      std::fill_n(pRow + x * scale.x, scale.x, colour);
    }
    for (int nCopy = 1; nCopy < scale.y; ++nCopy) {
      std::copy_n(pRow, nScaledWidth, pRow + static_cast<std::size_t>(nCopy) * static_cast<std::size_t>(nScaledWidth));
    }
  }
  if (bMarking) HatchMarks(image, marks, bShowMarks, scale, out);
  for (const ImageRect& outline : marks.outlines) {
    DrawOutline(outline, marks.outlineColour, scale, nScaledWidth, nScaledHeight, out);
  }
}

std::optional<ImagePoint> ImagePointAt(const IndexedImage& image, ImageScale scale, int x, int y) {
  if (x < 0 || y < 0 || scale.x <= 0 || scale.y <= 0) return std::nullopt;
  const int nImageX = x / scale.x;
  const int nImageY = y / scale.y;
  if (nImageX >= image.nWidth || nImageY >= image.nHeight) return std::nullopt;
  return ImagePoint{nImageX, nImageY};
}
