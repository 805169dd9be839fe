#pragma once
// Byte offsets are signed 32-bit, so a picture may hold at most INT32_MAX bytes.

#include <cstdint>
#include <limits>

constexpr std::int64_t MAX_PICTURE_SIZE = std::numeric_limits<std::int32_t>::max();

// An AGI game stores a picture's length in 16 bits, so a larger picture can be
// edited here but not put into a game.
constexpr std::int64_t AGI_MAX_PICTURE_SIZE = 65535;

constexpr bool FitsInAgiGame(std::int64_t nByteSize) { return nByteSize <= AGI_MAX_PICTURE_SIZE; }

// Whether a picture of nByteSize bytes still fits when nAddedBytes more join it.
constexpr bool FitsInPicture(std::int64_t nByteSize, std::int64_t nAddedBytes) {
  return nAddedBytes >= 0 && nByteSize >= 0 && nByteSize <= MAX_PICTURE_SIZE - nAddedBytes;
}

// How many copies of nBytesPerCopy bytes each still join a picture of
// nByteSize bytes, one after another, while FitsInPicture holds for each.
constexpr std::int64_t CopiesThatFit(std::int64_t nByteSize, std::int64_t nBytesPerCopy) {
  if (nBytesPerCopy <= 0 || !FitsInPicture(nByteSize, 0)) return 0;
  return (MAX_PICTURE_SIZE - nByteSize) / nBytesPerCopy;
}
