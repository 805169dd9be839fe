#include "tests/ui/win32/icon_pixels.h"

#include "ui/resources/main_icon.h"

namespace icon_pixels {

unsigned MainIconId() { return MAIN_ICON.id; }

std::vector<std::uint32_t> MainIconImage(int nSize) {
  for (const IconImage& image : MAIN_ICON.images) {
    if (image.width != nSize) continue;
    std::vector<std::uint32_t> argb;
    for (int i = 0; i < image.width * image.height; ++i) {
      const char pixel = image.pixels[i];
      const int index = pixel <= '9' ? pixel - '0' : pixel - 'a' + 10;
      argb.push_back(pixel == '.' ? 0u : 0xFF000000u | MAIN_ICON.palette[static_cast<std::size_t>(index)]);
    }
    return argb;
  }
  return {};
}

std::vector<int> MainIconSizes() {
  std::vector<int> sizes;
  for (const IconImage& image : MAIN_ICON.images) sizes.push_back(image.width);
  return sizes;
}

}  // namespace icon_pixels
