#pragma once
// Searches along one row of a screen for the pixels that hold, or do not
// hold, a given value, eight pixels at a time: the fill finds its spans
// with these.

#include <bit>
#include <cstdint>
#include <cstring>

namespace row_scan {

constexpr std::uint64_t LOW_SEVEN_BITS = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t ONES = 0x0101010101010101ull;
constexpr bool LITTLE_ENDIAN_WORDS = std::endian::native == std::endian::little;

// The high bit of each byte of the eight at pBytes that equals value.
inline std::uint64_t MatchMask(const std::uint8_t* pBytes, std::uint8_t value) {
  std::uint64_t word;
  std::memcpy(&word, pBytes, sizeof word);
  const std::uint64_t x = word ^ (ONES * value);
  return ~(((x & LOW_SEVEN_BITS) + LOW_SEVEN_BITS) | x | LOW_SEVEN_BITS);
}

inline int FirstByteOf(std::uint64_t mask) {
  return (LITTLE_ENDIAN_WORDS ? std::countr_zero(mask) : std::countl_zero(mask)) / 8;
}

inline int LastByteOf(std::uint64_t mask) {
  return 7 - (LITTLE_ENDIAN_WORDS ? std::countl_zero(mask) : std::countr_zero(mask)) / 8;
}

// The first x in nFrom..nTo where (pRow[x] == value) is bWanted; nTo + 1 when none.
template <bool bWanted>
int FindFirst(const std::uint8_t* pRow, int nFrom, int nTo, std::uint8_t value) {
  int x = nFrom;
  for (; x + 7 <= nTo; x += 8) {
    const std::uint64_t match = MatchMask(pRow + x, value);
    const std::uint64_t mask = bWanted ? match : ~match & (ONES << 7);
    if (mask) return x + FirstByteOf(mask);
  }
  for (; x <= nTo; ++x) {
    if ((pRow[x] == value) == bWanted) return x;
  }
  return nTo + 1;
}

// The last x in nFrom..nTo where pRow[x] differs from value; nFrom - 1 when none.
inline int FindLastDifferent(const std::uint8_t* pRow, int nFrom, int nTo, std::uint8_t value) {
  int x = nTo;
  for (; x - 7 >= nFrom; x -= 8) {
    const std::uint64_t mask = ~MatchMask(pRow + x - 7, value) & (ONES << 7);
    if (mask) return x - 7 + LastByteOf(mask);
  }
  for (; x >= nFrom; --x) {
    if (pRow[x] != value) return x;
  }
  return nFrom - 1;
}

}  // namespace row_scan
