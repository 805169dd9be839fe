#include "ui/resources/icon_file.h"

#include <cstddef>

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int nBytes) {
  for (int i = 0; i < nBytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::size_t MaskRowBytes(const IconImage& image) { return static_cast<std::size_t>((image.width + 31) / 32 * 4); }

std::uint32_t ImageBytes(const IconImage& image) {
  const auto pixels = static_cast<std::size_t>(image.width * image.height);
  return static_cast<std::uint32_t>(40 + pixels * 4 + MaskRowBytes(image) * static_cast<std::size_t>(image.height));
}

// A device-independent bitmap of twice the height (colour, then mask), rows bottom up.
void PutImage(std::vector<std::uint8_t>& out, const IconResource& icon, const IconImage& image) {
  const std::uint32_t header[] = {40, static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(2 * image.height)};
  for (const std::uint32_t field : header) PutLittleEndian(out, field, 4);
  PutLittleEndian(out, 1, 2);   // planes
  PutLittleEndian(out, 32, 2);  // bits per pixel
  PutLittleEndian(out, 0, 4);   // no compression
  PutLittleEndian(out, ImageBytes(image) - 40, 4);
  for (int i = 0; i < 4; ++i) PutLittleEndian(out, 0, 4);  // resolution and colour table: none
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const char pixel = image.pixels[y * image.width + x];
      const int index = pixel <= '9' ? pixel - '0' : pixel - 'a' + 10;
      PutLittleEndian(out, pixel == '.' ? 0u : 0xFF000000u | icon.palette[static_cast<std::size_t>(index & 15)], 4);
    }
  }
  for (int y = image.height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(MaskRowBytes(image), 0);
    for (int x = 0; x < image.width; ++x) {
      if (image.pixels[y * image.width + x] == '.') row[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

std::vector<std::uint8_t> IcoFileOf(const IconResource& icon) {
  std::vector<std::uint8_t> out;
  PutLittleEndian(out, 0, 2);
  PutLittleEndian(out, 1, 2);  // an icon, not a cursor
  PutLittleEndian(out, static_cast<std::uint32_t>(icon.images.size()), 2);
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * icon.images.size());
  for (const IconImage& image : icon.images) {
    // A side of 256 is written as 0.
    out.push_back(static_cast<std::uint8_t>(image.width));
    out.push_back(static_cast<std::uint8_t>(image.height));
    out.push_back(0);  // more than 256 colours
    out.push_back(0);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, 32, 2);
    PutLittleEndian(out, ImageBytes(image), 4);
    PutLittleEndian(out, offset, 4);
    offset += ImageBytes(image);
  }
  for (const IconImage& image : icon.images) PutImage(out, icon, image);
  return out;
}
