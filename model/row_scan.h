#pragma once
// Searches along one row of a screen for the pixels that hold, or do not
// hold, a given value, eight pixels at a time: the fill finds its spans
// with these. A row is a whole number of words and starts on a word, so
// every word read is one of the row's own and no search ends in a loop over
// single pixels.

#include <bit>
#include <cstdint>
#include <cstring>

#include "model/picture_renderer.h"

namespace row_scan {

constexpr int ROW_WIDTH = SCREEN_WIDTH;
constexpr int WORD_BYTES = 8;
static_assert(ROW_WIDTH % WORD_BYTES == 0);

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

// The high bit of each byte of the eight at pBytes that differs from value.
inline std::uint64_t DifferMask(const std::uint8_t* pBytes, std::uint8_t value) {
  const std::uint64_t x = LoadWord(pBytes) ^ (ONES * value);
  return (((x & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | x) & HIGH_BITS;
}

// The high bit of each byte that equals value (bWanted) or differs from it.
template <bool bWanted>
inline std::uint64_t WantedMask(const std::uint8_t* pBytes, std::uint8_t value) {
  const std::uint64_t differ = DifferMask(pBytes, value);
  return bWanted ? differ ^ HIGH_BITS : differ;
}

// The bytes of a word from byte n on, and those up to byte n (0 to 7).
inline std::uint64_t BytesFrom(int n) { return ~0ull << (8 * n); }
inline std::uint64_t BytesUpTo(int n) { return ~0ull >> (8 * (WORD_BYTES - 1 - n)); }

inline int FirstByteOf(std::uint64_t mask) { return std::countr_zero(mask) / 8; }

inline int LastByteOf(std::uint64_t mask) { return (63 - std::countl_zero(mask)) / 8; }

// The first x in nFrom..nTo where (pRow[x] == value) is bWanted; nTo + 1 when
// none. 0 <= nFrom, nTo < ROW_WIDTH.
template <bool bWanted>
[[gnu::always_inline]] inline int FindFirst(const std::uint8_t* pRow, int nFrom, int nTo, std::uint8_t value) {
  if (nFrom > nTo) return nTo + 1;
  int nWord = nFrom & -WORD_BYTES;
  std::uint64_t mask = WantedMask<bWanted>(pRow + nWord, value) & BytesFrom(nFrom - nWord);
  while (!mask) {
    nWord += WORD_BYTES;
    if (nWord > nTo) return nTo + 1;
    mask = WantedMask<bWanted>(pRow + nWord, value);
  }
  const int x = nWord + FirstByteOf(mask);
  return x <= nTo ? x : nTo + 1;
}

// The first x from nFrom on where pRow[x] differs from value; ROW_WIDTH when
// none. 0 <= nFrom <= ROW_WIDTH.
[[gnu::always_inline]] inline int FindFirstDifferent(const std::uint8_t* pRow, int nFrom, std::uint8_t value) {
  int nWord = nFrom & -WORD_BYTES;
  if (nWord == ROW_WIDTH) return ROW_WIDTH;
  std::uint64_t mask = DifferMask(pRow + nWord, value) & BytesFrom(nFrom - nWord);
  while (!mask) {
    nWord += WORD_BYTES;
    if (nWord == ROW_WIDTH) return ROW_WIDTH;
    mask = DifferMask(pRow + nWord, value);
  }
  return nWord + FirstByteOf(mask);
}

// The last x in nFrom..nTo where pRow[x] differs from value; nFrom - 1 when
// none. 0 <= nFrom, nTo < ROW_WIDTH.
[[gnu::always_inline]] inline int FindLastDifferent(const std::uint8_t* pRow, int nFrom, int nTo, std::uint8_t value) {
  if (nFrom > nTo) return nFrom - 1;
  int nWord = nTo & -WORD_BYTES;
  std::uint64_t mask = DifferMask(pRow + nWord, value) & BytesUpTo(nTo - nWord);
  while (!mask) {
    if (nWord <= nFrom) return nFrom - 1;
    nWord -= WORD_BYTES;
    mask = DifferMask(pRow + nWord, value);
  }
  const int x = nWord + LastByteOf(mask);
  return x >= nFrom ? x : nFrom - 1;
}

}  // namespace row_scan
