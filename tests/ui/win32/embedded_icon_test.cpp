// quorvel.exe carries the application icon in its resources, which Explorer
// and the Start menu show: its icon group, read back through Windows' own
// resource loader, lists every image of the icon data, and each image holds
// the data's pixels. (Read as bytes: drawing the icon would need a display.)

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "tests/ui/win32/icon_pixels.h"

namespace {

std::span<const std::uint8_t> ResourceBytes(HMODULE module, unsigned id, LPCWSTR type) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  if (loaded == nullptr) return {};
  return {static_cast<const std::uint8_t*>(LockResource(loaded)), SizeofResource(module, found)};
}

std::uint32_t Read(std::span<const std::uint8_t> bytes, std::size_t offset, int nBytes) {
  std::uint32_t value = 0;
  for (int i = nBytes - 1; i >= 0; --i) value = value << 8 | bytes[offset + static_cast<std::size_t>(i)];
  return value;
}

// The size of each image of the group and the id of its icon resource.
std::map<int, unsigned> GroupEntries(std::span<const std::uint8_t> group) {
  std::map<int, unsigned> entries;
  if (group.size() < 6) return entries;
  const std::uint32_t count = Read(group, 4, 2);
  for (std::size_t i = 0; i < count && 6 + 14 * (i + 1) <= group.size(); ++i) {
    const std::size_t entry = 6 + 14 * i;
    const int width = group[entry] == 0 ? 256 : group[entry];
    entries[width] = Read(group, entry + 12, 2);
  }
  return entries;
}

// A 32-bit image of twice the height (colour, then mask), bottom row first,
// as 0xAARRGGBB from the top down with the masked pixels 0.
std::vector<std::uint32_t> PixelsOf(std::span<const std::uint8_t> image, int nSize) {
  if (image.size() < 40 || Read(image, 0, 4) != 40 || Read(image, 14, 2) != 32) return {};
  const auto side = static_cast<std::size_t>(nSize);
  const std::size_t maskRow = (side + 31) / 32 * 4;
  if (image.size() < 40 + side * side * 4 + maskRow * side) return {};
  std::vector<std::uint32_t> pixels;
  for (std::size_t y = 0; y < side; ++y) {
    const std::size_t row = side - 1 - y;
    for (std::size_t x = 0; x < side; ++x) {
      const bool bMasked = (image[40 + side * side * 4 + row * maskRow + x / 8] & (0x80 >> (x % 8))) != 0;
      pixels.push_back(bMasked ? 0u : Read(image, 40 + (row * side + x) * 4, 4));
    }
  }
  return pixels;
}

TEST(EmbeddedIconTest, EveryImageOfTheProgramsIconIsInItsFile) {
  HMODULE program = LoadLibraryExW(L"" QUORVEL_PROGRAM, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr) << "cannot open " QUORVEL_PROGRAM;
  const std::map<int, unsigned> entries =
      GroupEntries(ResourceBytes(program, icon_pixels::MainIconId(), MAKEINTRESOURCEW(14)));  // RT_GROUP_ICON
  std::vector<int> sizes;
  for (const auto& [size, id] : entries) sizes.push_back(size);
  std::vector<int> expectedSizes = icon_pixels::MainIconSizes();
  std::sort(expectedSizes.begin(), expectedSizes.end());
  EXPECT_EQ(sizes, expectedSizes) << "the program's icon group " << icon_pixels::MainIconId();
  for (const auto& [size, id] : entries) {
    SCOPED_TRACE(size);
    const std::span<const std::uint8_t> image = ResourceBytes(program, id, MAKEINTRESOURCEW(3));  // RT_ICON
    ASSERT_FALSE(image.empty()) << "no icon resource " << id;
    EXPECT_EQ(PixelsOf(image, size), icon_pixels::MainIconImage(size));
  }
  FreeLibrary(program);
}

}  // namespace
