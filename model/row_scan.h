#pragma once
// Searches along one row of a screen for the pixels that hold, or do not
// hold, a given value, eight pixels at a time: the fill finds its spans
// with these. Every word read lies within the row, moved back from its end
// where needed, so that no search ends in a loop over single pixels.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "model/picture_renderer.h"

namespace row_scan {

constexpr int ROW_WIDTH = SCREEN_WIDTH;
constexpr int WORD_BYTES = 8;

constexpr std::uint64_t LOW_SEVEN_BITS = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t ONES = 0x0101010101010101ull;
constexpr std::uint64_t HIGH_BITS = ONES << 7;

// The eight bytes at pBytes with the first in the lowest byte, on any machine.
inline std::uint64_t LoadWord(const std::uint8_t* pBytes) {
  std::uint64_t word;
  std::memcpy(&word, pBytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The high bit of each byte of the eight at pBytes that equals value.
inline std::uint64_t MatchMask(const std::uint8_t* pBytes, std::uint8_t value) {
  const std::uint64_t x = LoadWord(pBytes) ^ (ONES * value);
  return ~(((x & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | x | LOW_SEVEN_BITS);
}

// The bytes from nFirst to nLast of a word (0 to 7; none when nFirst > nLast).
inline std::uint64_t ByteRange(int nFirst, int nLast) {
  if (nFirst > nLast) return 0;
  const std::uint64_t upTo = nLast >= WORD_BYTES - 1 ? ~0ull : (1ull << (8 * (nLast + 1))) - 1;
  return upTo & (~0ull << (8 * nFirst));
}

inline int FirstByteOf(std::uint64_t mask) { return std::countr_zero(mask) / 8; }

inline int LastByteOf(std::uint64_t mask) { return (63 - std::countl_zero(mask)) / 8; }

// The first x in nFrom..nTo where (pRow[x] == value) is bWanted; nTo + 1 when
// none. 0 <= nFrom, nTo < ROW_WIDTH.
template <bool bWanted>
[[gnu::always_inline]] inline int FindFirst(const std::uint8_t* pRow, int nFrom, int nTo, std::uint8_t value) {
  for (int x = nFrom; x <= nTo;) {
    const int nWord = std::min(x, ROW_WIDTH - WORD_BYTES);
    const std::uint64_t match = MatchMask(pRow + nWord, value);
    const std::uint64_t mask = (bWanted ? match : ~match & HIGH_BITS) & ByteRange(x - nWord, nTo - nWord);
    if (mask) return nWord + FirstByteOf(mask);
    x = nWord + WORD_BYTES;
  }
  return nTo + 1;
}

// The last x in nFrom..nTo where pRow[x] differs from value; nFrom - 1 when
// none. 0 <= nFrom, nTo < ROW_WIDTH.
[[gnu::always_inline]] inline int FindLastDifferent(const std::uint8_t* pRow, int nFrom, int nTo, std::uint8_t value) {
  for (int x = nTo; x >= nFrom;) {
    const int nWord = std::max(x - (WORD_BYTES - 1), 0);
    const std::uint64_t mask =
        ~MatchMask(pRow + nWord, value) & HIGH_BITS & ByteRange(std::max(nFrom - nWord, 0), x - nWord);
    if (mask) return nWord + LastByteOf(mask);
    x = nWord - 1;
  }
  return nFrom - 1;
}

}  // namespace row_scan
