// Build tool: writes one image of the application icon as a PNG for the
// desktop's icon theme, so the installed icon is the one the program shows.
//   write_icon_png SIZE OUTPUT.png

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ui/resources/main_icon.h"

namespace {

const IconImage* FindIconImage(int size) {
  for (const IconImage& image : MAIN_ICON.images) {
    if (image.width == size && image.height == size) return &image;
  }
  return nullptr;
}

QImage PaintIconImage(const IconImage& image) {
  QImage png(image.width, image.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const char pixel = image.pixels[y * image.width + x];
      if (pixel == '.') {
        png.setPixel(x, y, 0);
      } else {
        const int index = std::stoi(std::string(1, pixel), nullptr, 16);
        png.setPixel(x, y, 0xFF000000u | MAIN_ICON.palette[index]);
      }
    }
  }
  return png;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_icon_png SIZE OUTPUT.png\n");
    return 2;
  }
  const IconImage* image = FindIconImage(std::atoi(argv[1]));
  if (image == nullptr) {
    std::fprintf(stderr, "write_icon_png: the icon has no %s-pixel image\n", argv[1]);
    return 1;
  }
  if (!PaintIconImage(*image).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "write_icon_png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
