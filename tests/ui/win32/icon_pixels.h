#pragma once
// The application icon's images as the icon data draws them, in plain types
// for the tests that include <windows.h> (whose names clash with the layer's).

#include <cstdint>
#include <vector>

namespace icon_pixels {

unsigned MainIconId();
// The image of that size, 0xAARRGGBB row by row from the top, transparent
// pixels 0; empty when the icon has no such image.
std::vector<std::uint32_t> MainIconImage(int nSize);
std::vector<int> MainIconSizes();

}  // namespace icon_pixels
