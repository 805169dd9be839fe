#pragma once
// The pixels a splatter pen plots, row by row, for each shape and each seed:
// the pen steps its 8-bit sequence once for every pixel its shape covers, in
// rows from the top and columns from the left, and plots where the sequence
// says so. Worked out once here, so that drawing a splatter pen is a look-up.

#include <array>
#include <cstdint>

#include "model/pen_shapes.h"

// One step of the splatter pen's 8-bit sequence.
constexpr std::uint8_t NextSplatterValue(std::uint8_t t) {
  return (t & 1) ? static_cast<std::uint8_t>((t >> 1) ^ 0xB8) : static_cast<std::uint8_t>(t >> 1);
}

// The sequence starts from the pattern with its low bit set: the odd seeds
// are all there are, found at seed >> 1.
constexpr int SPLATTER_SEEDS = 128;

constexpr int SplatterSeedIndex(std::uint8_t pattern) { return (pattern | 1) >> 1; }

// Per size, seed and row, bit c set when column c is plotted.
using SplatterRowMasks =
    std::array<std::array<std::array<std::uint8_t, PEN_MAX_ROWS>, SPLATTER_SEEDS>, PEN_MAX_SIZE + 1>;

constexpr SplatterRowMasks MakeSplatterMasks(const PenRowMasks& covered) {
  SplatterRowMasks masks{};
  for (int s = 0; s <= PEN_MAX_SIZE; ++s) {
    for (int seed = 0; seed < SPLATTER_SEEDS; ++seed) {
      auto t = static_cast<std::uint8_t>(2 * seed + 1);
      for (int row = 0; row <= 2 * s; ++row) {
        for (int column = 0; column <= s; ++column) {
          if (!(covered[s][row] & (1u << column))) continue;
          t = NextSplatterValue(t);
          if ((t & 3) == 2) masks[s][seed][row] |= 1u << column;
        }
      }
    }
  }
  return masks;
}

constexpr SplatterRowMasks CIRCLE_SPLATTER_MASKS = MakeSplatterMasks(CIRCLE_PEN_MASKS);
constexpr SplatterRowMasks RECTANGLE_SPLATTER_MASKS = MakeSplatterMasks(RECTANGLE_PEN_MASKS);
