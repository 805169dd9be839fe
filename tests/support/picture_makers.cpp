#include "tests/support/picture_makers.h"

Bytes MakeMixedPicture(std::size_t nSize) {
  Bytes bytes;
  bytes.reserve(nSize);
  std::uint32_t state = 12345;
  while (bytes.size() < nSize) {
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<std::uint8_t>(0xF0 + (state >> 16) % 16));
    for (std::uint32_t n = (state >> 8) % 17; n > 0 && bytes.size() < nSize; --n) {
      bytes.push_back(static_cast<std::uint8_t>((state + n * 37) % 0xF0));
    }
  }
  return bytes;
}

Bytes MakeFillPicture(std::size_t nSize) {
  Bytes bytes = {0xF0, 0x04};
  while (bytes.size() + 3 < nSize) bytes.insert(bytes.end(), {0xF8, 10, 20});
  bytes.push_back(0xFF);
  return bytes;
}

Bytes MakeFills(std::size_t nFills) {
  Bytes bytes;
  bytes.reserve(nFills * 3);
  for (std::size_t i = 0; i < nFills; ++i) bytes.insert(bytes.end(), {0xF8, 10, 20});
  return bytes;
}

Bytes MakeAlternatingFills(std::size_t nFills) {
  Bytes bytes;
  bytes.reserve(nFills * 3);
  for (std::size_t i = 1; i <= nFills; ++i) {
    bytes.insert(bytes.end(), {0xF8, i % 2 ? std::uint8_t{138} : std::uint8_t{10}, 20});
  }
  return bytes;
}
