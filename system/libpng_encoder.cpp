#include "system/png_encoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <new>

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

}  // namespace

bool EncodePalettePng(const IndexedImage& image, std::span<const std::uint32_t> palette,
                      std::vector<std::uint8_t>& png, std::string& error) {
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
  if (RunPngWriter(sink, image, colours, static_cast<int>(palette.size()), rows.data())) return true;
  error = sink.error;
  return false;
}
