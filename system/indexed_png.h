#pragma once
// Writes 8-bit indexed PNG images: a grid of palette indices and a palette of
// 0xRRGGBB colours. The file is replaced the way CFile replaces any file, so a
// failed write leaves the old file as it was and no new file behind. Nothing
// here knows what the image shows.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Row-major: the index of pixel (x, y) is indices[y * nWidth + x].
struct IndexedImage {
  int nWidth = 0;
  int nHeight = 0;
  std::vector<std::uint8_t> indices;
};

// A PNG holds at most 256 palette entries.
constexpr std::size_t MAX_PNG_PALETTE = 256;
// libpng's own limit on either side of an image it writes.
constexpr int MAX_PNG_SIDE = 1000000;

// Each pixel becomes a block of nScaleX x nScaleY pixels of its index. Both
// factors must be at least 1, and the result no wider or higher than MAX_PNG_SIDE.
IndexedImage ScaleIndexedImage(const IndexedImage& image, int nScaleX, int nScaleY);

// The PNG file's bytes in png. False, with a one-line reason in *pError when
// it is given, for an image whose size does not match its indices, an empty
// or too large palette, or an index beyond the palette.
bool EncodeIndexedPng(const IndexedImage& image, std::span<const std::uint32_t> palette,
                      std::vector<std::uint8_t>& png, std::string* pError = nullptr);

// Encodes the image and replaces the file at path with it. False, with a
// one-line reason in *pError when it is given, when the image cannot be
// encoded or the file cannot be written; the file at path is then unchanged.
bool WriteIndexedPng(const std::string& path, const IndexedImage& image,
                     std::span<const std::uint32_t> palette, std::string* pError = nullptr);

