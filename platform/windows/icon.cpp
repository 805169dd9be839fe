#include "platform/windows/icon.h"

#include <QImage>
#include <map>
#include <memory>


namespace {

int PaletteIndexOf(char pixel) {
  if (pixel >= '0' && pixel <= '9') return pixel - '0';
  if (pixel >= 'a' && pixel <= 'f') return pixel - 'a' + 10;
  if (pixel >= 'A' && pixel <= 'F') return pixel - 'A' + 10;
  return -1;
}

}  // namespace

QImage PaintIconImage(const IconResource& icon, const IconImage& image) {
  QImage painted(image.width, image.height, QImage::Format_ARGB32);
  painted.fill(Qt::transparent);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int index = PaletteIndexOf(image.pixels[y * image.width + x]);
      if (index >= 0) painted.setPixel(x, y, 0xFF000000u | icon.palette[static_cast<std::size_t>(index)]);
    }
  }
  return painted;
}

const CIconHandle* LoadIconResource(UINT nIDResource) {
  // Shared by every window that shows them and never freed, as resource icons are.
  static auto& loaded = *new std::map<const IconResource*, std::unique_ptr<CIconHandle>>;
  const IconResource* resource = AfxFindIconResource(nIDResource);
  if (resource == nullptr) return nullptr;
  std::unique_ptr<CIconHandle>& handle = loaded[resource];
  if (handle == nullptr) {
    handle = std::make_unique<CIconHandle>();
    for (const IconImage& image : resource->images) {
      handle->icon.addPixmap(QPixmap::fromImage(PaintIconImage(*resource, image)));
    }
  }
  return handle.get();
}

QPixmap IconPixmap(const CIconHandle& icon) {
  return icon.icon.pixmap(QSize(ICON_SIZE, ICON_SIZE));
}
