#pragma once
// Reads 8-bit indexed PNG images, the form the reference renders and the
// renderer's own output take, so tests can compare pixel indices directly.

#include <cstdint>
#include <string>
#include <vector>

struct IndexedPng {
  int nWidth = 0;
  int nHeight = 0;
  // Row-major, one palette index per pixel.
  std::vector<std::uint8_t> indices;
  // The palette entries as 0xRRGGBB.
  std::vector<std::uint32_t> palette;
};

// False, with the reason in error, when the file cannot be read or is not an
// 8-bit indexed PNG.
bool ReadIndexedPng(const std::string& path, IndexedPng& image, std::string& error);
