#include "system/png_encoder.h"

#include <zlib.h>

#include <cstring>
#include <new>

namespace {

void AppendWord(std::vector<std::uint8_t>& out, std::uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(word >> shift));
}

// Length, type, data and the CRC of type and data, as every PNG chunk is.
void AppendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  AppendWord(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t nTypeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + nTypeAt, static_cast<uInt>(out.size() - nTypeAt));
  AppendWord(out, static_cast<std::uint32_t>(crc));
}

// Each row behind its filter byte 0 (none), deflated as one zlib stream.
bool DeflateRows(const IndexedImage& image, std::vector<std::uint8_t>& out, std::string& error) {
  const std::size_t nRow = static_cast<std::size_t>(image.nWidth);
  std::vector<std::uint8_t> raw;
  raw.reserve((nRow + 1) * static_cast<std::size_t>(image.nHeight));
  for (int y = 0; y < image.nHeight; ++y) {
    raw.push_back(0);
    const auto first = image.indices.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * nRow);
    raw.insert(raw.end(), first, first + static_cast<std::ptrdiff_t>(nRow));
  }
  uLongf nSize = compressBound(static_cast<uLong>(raw.size()));
  out.resize(nSize);
  const int result = compress2(out.data(), &nSize, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION);
  if (result != Z_OK) {
    error = result == Z_MEM_ERROR ? "out of memory" : "zlib failed";
    return false;
  }
  out.resize(nSize);
  return true;
}

}  // namespace

bool EncodePalettePng(const IndexedImage& image, std::span<const std::uint32_t> palette,
                      std::vector<std::uint8_t>& png, std::string& error) {
  try {
    static const std::uint8_t SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.assign(std::begin(SIGNATURE), std::end(SIGNATURE));
    std::vector<std::uint8_t> header;
    AppendWord(header, static_cast<std::uint32_t>(image.nWidth));
    AppendWord(header, static_cast<std::uint32_t>(image.nHeight));
    // 8 bits, palette colour, deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 3, 0, 0, 0});
    AppendChunk(png, "IHDR", header);
    std::vector<std::uint8_t> colours;
    for (const std::uint32_t colour : palette) {
      colours.insert(colours.end(), {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                                     static_cast<std::uint8_t>(colour)});
    }
    AppendChunk(png, "PLTE", colours);
    std::vector<std::uint8_t> data;
    if (!DeflateRows(image, data, error)) return false;
    AppendChunk(png, "IDAT", data);
    AppendChunk(png, "IEND", {});
    return true;
  } catch (const std::bad_alloc&) {
    error = "out of memory";
    return false;
  }
}
