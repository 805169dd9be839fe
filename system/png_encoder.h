#pragma once
// Encodes an image that EncodeIndexedPng has checked as an 8-bit palette PNG
// without filters: with libpng where the system has it, or with the
// project's own chunk writer on zlib (the Windows build, for which Debian
// has no libpng). Both give the same image: size, palette and indices.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "system/indexed_png.h"

// False with the encoder's reason.
bool EncodePalettePng(const IndexedImage& image, std::span<const std::uint32_t> palette,
                      std::vector<std::uint8_t>& png, std::string& error);
