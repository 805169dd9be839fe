#include "system/indexed_png.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "system/file_replacement.h"

namespace {

// What the libpng callbacks reach: the growing file and the first error.
// The message is a plain array because libpng's error callback must not raise.
struct PngSink {
  std::vector<std::uint8_t>* pBytes = nullptr;
  char error[160] = {};
};

void OnPngError(png_structp pPng, png_const_charp message) {
  auto* pSink = static_cast<PngSink*>(png_get_error_ptr(pPng));
  std::snprintf(pSink->error, sizeof pSink->error, "%s", message);
  png_longjmp(pPng, 1);
}

// The images written here are plain 8-bit palette images; libpng has nothing
// to warn about that would change the file.
void OnPngWarning(png_structp, png_const_charp) {}

void AppendPngBytes(png_structp pPng, png_bytep pData, png_size_t nLength) {
  auto* pSink = static_cast<PngSink*>(png_get_io_ptr(pPng));
  bool bStored = true;
  try {
    pSink->pBytes->insert(pSink->pBytes->end(), pData, pData + nLength);
  } catch (const std::bad_alloc&) {
    bStored = false;
  }
  // Raised only once the handler is left: libpng's longjmp must not leave a catch block.
  if (!bStored) png_error(pPng, "out of memory");
}

void FlushNothing(png_structp) {}

bool Fail(std::string* pError, std::string reason) {
  if (pError) *pError = std::move(reason);
  return false;
}

// Everything with a destructor lives in the caller: a longjmp out of libpng
// lands in this frame, which holds only plain values set before setjmp.
bool RunPngWriter(PngSink& sink, const IndexedImage& image, const png_color* pPalette, int nColours,
                  png_bytep* pRows) {
  png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
  if (!pPng) {
    std::snprintf(sink.error, sizeof sink.error, "cannot start the PNG encoder");
    return false;
  }
  png_infop pInfo = png_create_info_struct(pPng);
  if (!pInfo) {
    png_destroy_write_struct(&pPng, nullptr);
    std::snprintf(sink.error, sizeof sink.error, "cannot start the PNG encoder");
    return false;
  }
  if (setjmp(png_jmpbuf(pPng))) {
    png_destroy_write_struct(&pPng, &pInfo);
    return false;
  }
  png_set_write_fn(pPng, &sink, AppendPngBytes, FlushNothing);
  png_set_IHDR(pPng, pInfo, static_cast<png_uint_32>(image.nWidth), static_cast<png_uint_32>(image.nHeight), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(pPng, pInfo, pPalette, nColours);
  png_write_info(pPng, pInfo);
  png_write_image(pPng, pRows);
  png_write_end(pPng, nullptr);
  png_destroy_write_struct(&pPng, &pInfo);
  return true;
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
  png_color colours[MAX_PNG_PALETTE];
  for (std::size_t i = 0; i < palette.size(); ++i) {
    colours[i] = {static_cast<png_byte>(palette[i] >> 16), static_cast<png_byte>(palette[i] >> 8),
                  static_cast<png_byte>(palette[i])};
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.nHeight));
  // libpng copies each row before it filters it, so the indices are only read.
  auto* pFirst = const_cast<png_bytep>(image.indices.data());
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = pFirst + y * static_cast<std::size_t>(image.nWidth);
  PngSink sink;
  sink.pBytes = &png;
  if (!RunPngWriter(sink, image, colours, static_cast<int>(palette.size()), rows.data())) {
    png.clear();
    return Fail(pError, std::string("cannot encode the PNG: ") + sink.error);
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
