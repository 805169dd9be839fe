#include "platform/win32/icon.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "platform/win32/native.h"

namespace {

const IconImage* ImageNearest(const IconResource& icon, int nSize) {
  const IconImage* nearest = nullptr;
  for (const IconImage& image : icon.images) {
    if (nearest == nullptr || std::abs(image.width - nSize) < std::abs(nearest->width - nSize)) nearest = &image;
  }
  return nearest;
}

void* MakeNativeIcon(const IconResource& icon, int nSize) {
  const IconImage* image = ImageNearest(icon, nSize);
  if (image == nullptr) return nullptr;
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(image->width * image->height), 0);
  for (std::size_t i = 0; i < argb.size() && image->pixels[i] != '\0'; ++i) {
    const char pixel = image->pixels[i];
    if (pixel == '.') continue;
    const int index = pixel <= '9' ? pixel - '0' : pixel - 'a' + 10;
    argb[i] = 0xFF000000u | icon.palette[static_cast<std::size_t>(index & 15)];
  }
  return native::MakeIcon(image->width, image->height, argb);
}

}  // namespace

const CIconHandle* LoadIconResource(UINT nIDResource) {
  static std::map<UINT, std::unique_ptr<CIconHandle>> loaded;
  if (auto found = loaded.find(nIDResource); found != loaded.end()) return found->second.get();
  const IconResource* icon = AfxFindIconResource(nIDResource);
  if (icon == nullptr) return nullptr;
  auto handle = std::make_unique<CIconHandle>();
  handle->big = MakeNativeIcon(*icon, native::IconSize());
  handle->small = MakeNativeIcon(*icon, native::IconSize() / 2);
  return loaded.emplace(nIDResource, std::move(handle)).first->second.get();
}

void* NativeIconOf(const CIconHandle& icon, bool bBig) { return bBig ? icon.big : icon.small; }
