/*
 * Checks a file's PNG signature, then has libpng decode it straight into the caller's image, one
 * byte per pixel. Errors inside libpng jump back to a single cleanup point and come out as a false
 * result with a message, to which the path is added. The image is meaningful only after success: a
 * file that breaks off in its pixel data leaves it partly filled.
 */
#include "tests/support/indexed_png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  // unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches
  // fclose.
  void operator()(std::FILE* pFile) const { std::fclose(pFile); }
};

// libpng reports errors by longjmp; the message is kept for the caller.
void OnPngError(png_structp pPng, png_const_charp message) {
  // This is the &error that ReadOpenPng handed to png_create_read_struct.
  auto* pError = static_cast<std::string*>(png_get_error_ptr(pPng));
  *pError = message;
  // libpng requires that an error handler does not return to it.
  png_longjmp(pPng, 1);
}

// An empty handler keeps libpng from printing its warnings to stderr; decoding goes on after them.
void OnPngWarning(png_structp, png_const_charp) {}

// Nothing this frame changes after setjmp is read after a longjmp: the rows
// live in the caller, the message behind the error pointer.
bool ReadOpenPng(std::FILE* pFile, IndexedPng& image, std::vector<png_bytep>& rows, std::string& error) {
  png_structp pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  if (!pPng) {
    error = "cannot create a PNG reader";
    return false;
  }
  png_infop pInfo = png_create_info_struct(pPng);
  // setjmp gives 0 on the first pass. Any libpng error in the calls below lands here again with 1
  // and takes the same cleanup as a missing info struct.
  if (!pInfo || setjmp(png_jmpbuf(pPng))) {
    png_destroy_read_struct(&pPng, pInfo ? &pInfo : nullptr, nullptr);
    if (error.empty()) error = "cannot read the PNG";
    return false;
  }
  png_init_io(pPng, pFile);
  png_read_info(pPng, pInfo);
  const png_uint_32 nWidth = png_get_image_width(pPng, pInfo);
  const png_uint_32 nHeight = png_get_image_height(pPng, pInfo);
  // The pixel buffer below has one byte per pixel and is filled in one pass, which fits only this
  // form. Rejection comes before the image is touched.
  if (png_get_color_type(pPng, pInfo) != PNG_COLOR_TYPE_PALETTE || png_get_bit_depth(pPng, pInfo) != 8 ||
      png_get_interlace_type(pPng, pInfo) != PNG_INTERLACE_NONE) {
    png_destroy_read_struct(&pPng, &pInfo, nullptr);
    error = "not an 8-bit indexed PNG";
    return false;
  }
  png_colorp pPalette = nullptr;
  int nColours = 0;
  png_get_PLTE(pPng, pInfo, &pPalette, &nColours);
  image.palette.clear();
  for (int i = 0; i < nColours; ++i) {
    image.palette.push_back(static_cast<std::uint32_t>(pPalette[i].red) << 16 |
                            static_cast<std::uint32_t>(pPalette[i].green) << 8 | pPalette[i].blue);
  }
  image.nWidth = static_cast<int>(nWidth);
  image.nHeight = static_cast<int>(nHeight);
  image.indices.assign(static_cast<std::size_t>(nWidth) * nHeight, 0);
  rows.resize(nHeight);
  // The rows point into indices, so that vector must keep its size until decoding ends. At a width
  // of 160, row 2 begins at byte 320.
  for (png_uint_32 y = 0; y < nHeight; ++y) rows[y] = image.indices.data() + static_cast<std::size_t>(y) * nWidth;
  png_read_image(pPng, rows.data());
  png_read_end(pPng, nullptr);
  png_destroy_read_struct(&pPng, &pInfo, nullptr);
  return true;
}

}  // namespace

bool ReadIndexedPng(const std::string& path, IndexedPng& image, std::string& error) {
  error.clear();
  std::unique_ptr<std::FILE, FileCloser> pFile(std::fopen(path.c_str(), "rb"));
  if (!pFile) {
    error = "cannot open " + path;
    return false;
  }
  png_byte signature[8];
  if (std::fread(signature, 1, sizeof signature, pFile.get()) != sizeof signature ||
      png_sig_cmp(signature, 0, sizeof signature) != 0) {
    error = path + " is no PNG";
    return false;
  }
  // The signature check has consumed 8 bytes, and png_read_info expects to read them itself.
  std::rewind(pFile.get());
  std::vector<png_bytep> rows;
  if (!ReadOpenPng(pFile.get(), image, rows, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}
