#include "system/indexed_png.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "system/file_replacement.h"
#include "system/png_encoder.h"

namespace {

bool Fail(std::string* pError, std::string reason) {
  if (pError) *pError = std::move(reason);
  return false;
}

// The reason an image cannot be written as it stands, or empty.
std::string CheckImage(const IndexedImage& image, std::span<const std::uint32_t> palette) {
  if (image.nWidth <= 0 || image.nHeight <= 0) return "the image has no pixels";
  if (image.nWidth > MAX_PNG_SIDE || image.nHeight > MAX_PNG_SIDE) return "the image is too large for a PNG";
  if (image.indices.size() != static_cast<std::size_t>(image.nWidth) * static_cast<std::size_t>(image.nHeight)) {
    return "the image has " + std::to_string(image.indices.size()) + " indices for " +
           std::to_string(image.nWidth) + " x " + std::to_string(image.nHeight) + " pixels";
  }
  if (palette.empty() || palette.size() > MAX_PNG_PALETTE) {
    return "a palette of " + std::to_string(palette.size()) + " colours, not 1 to 256";
  }
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (palette[i] > 0xFFFFFF) return "palette entry " + std::to_string(i) + " is no 0xRRGGBB colour";
  }
  for (std::size_t i = 0; i < image.indices.size(); ++i) {
    if (image.indices[i] >= palette.size()) {
      return "pixel " + std::to_string(i) + " has index " + std::to_string(image.indices[i]) +
             ", beyond the palette of " + std::to_string(palette.size()) + " colours";
    }
  }
  return {};
}

}  // namespace

IndexedImage ScaleIndexedImage(const IndexedImage& image, int nScaleX, int nScaleY) {
  IndexedImage scaled;
  if (nScaleX < 1 || nScaleY < 1 || image.nWidth <= 0 || image.nHeight <= 0 ||
      image.indices.size() != static_cast<std::size_t>(image.nWidth) * static_cast<std::size_t>(image.nHeight) ||
      image.nWidth > MAX_PNG_SIDE / nScaleX || image.nHeight > MAX_PNG_SIDE / nScaleY) {
    return scaled;
  }
  scaled.nWidth = image.nWidth * nScaleX;
  scaled.nHeight = image.nHeight * nScaleY;
  scaled.indices.resize(static_cast<std::size_t>(scaled.nWidth) * static_cast<std::size_t>(scaled.nHeight));
  auto out = scaled.indices.begin();
  for (int y = 0; y < image.nHeight; ++y) {
    const auto rowStart = out;
    for (int x = 0; x < image.nWidth; ++x) {
      out = std::fill_n(out, nScaleX, image.indices[static_cast<std::size_t>(y) * image.nWidth + x]);
    }
    // The first copy of the row is made; the others repeat it.
    for (int nCopy = 1; nCopy < nScaleY; ++nCopy) out = std::copy(rowStart, rowStart + scaled.nWidth, out);
  }
  return scaled;
}

bool EncodeIndexedPng(const IndexedImage& image, std::span<const std::uint32_t> palette,
                      std::vector<std::uint8_t>& png, std::string* pError) {
  png.clear();
  if (std::string reason = CheckImage(image, palette); !reason.empty()) return Fail(pError, std::move(reason));
  std::string reason;
  if (!EncodePalettePng(image, palette, png, reason)) {
    png.clear();
    return Fail(pError, "cannot encode the PNG: " + reason);
  }
  return true;
}

bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::span<const std::uint32_t> palette,
                     std::string* pError) {
  std::vector<std::uint8_t> png;
  std::string reason;
  if (!EncodeIndexedPng(image, palette, png, &reason)) return Fail(pError, "cannot write " + path + ": " + reason);
  const FileContents file{path, png};
  return ReplaceFiles(std::span(&file, 1), pError);
}
