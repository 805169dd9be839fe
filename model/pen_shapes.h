#pragma once
// The pixels that a circle pen covers within its box, one shape per size s:
// s + 1 columns and 2s + 1 rows, X covered. A rectangle pen covers its whole
// box. Size 1 is the full 2 x 3 block.

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

constexpr int PEN_MAX_SIZE = 7;
constexpr int PEN_MAX_ROWS = 2 * PEN_MAX_SIZE + 1;

using PenShapeRows = std::array<std::string_view, PEN_MAX_ROWS>;

constexpr std::array<PenShapeRows, PEN_MAX_SIZE + 1> CIRCLE_PEN_SHAPES = {{
    {"X"},
    {"XX",
     "XX",
     "XX"},
    {".X.",
     "XXX",
     "XXX",
     "XXX",
     ".X."},
    {".XX.",
     ".XX.",
     "XXXX",
     "XXXX",
     "XXXX",
     ".XX.",
     ".XX."},
    {"..X..",
     ".XXX.",
     "XXXXX",
     "XXXXX",
     "XXXXX",
     "XXXXX",
     "XXXXX",
     ".XXX.",
     "..X.."},
    {"..XX..",
     ".XXXX.",
     ".XXXX.",
     ".XXXX.",
     "XXXXXX",
     "XXXXXX",
     "XXXXXX",
     ".XXXX.",
     ".XXXX.",
     ".XXXX.",
     "..XX.."},
    {"..XXX..",
     ".XXXXX.",
     ".XXXXX.",
     ".XXXXX.",
     "XXXXXXX",
     "XXXXXXX",
     "XXXXXXX",
     "XXXXXXX",
     "XXXXXXX",
     ".XXXXX.",
     ".XXXXX.",
     ".XXXXX.",
     "..XXX.."},
    {"...XX...",
     "..XXXX..",
     ".XXXXXX.",
     ".XXXXXX.",
     ".XXXXXX.",
     "XXXXXXXX",
     "XXXXXXXX",
     "XXXXXXXX",
     "XXXXXXXX",
     "XXXXXXXX",
     ".XXXXXX.",
     ".XXXXXX.",
     ".XXXXXX.",
     "..XXXX..",
     "...XX..."},
}};

// Per size and row, bit c set when column c is covered.
using PenRowMasks = std::array<std::array<std::uint8_t, PEN_MAX_ROWS>, PEN_MAX_SIZE + 1>;

constexpr PenRowMasks MakeRowMasks(bool bRectangle) {
  PenRowMasks masks{};
  for (int s = 0; s <= PEN_MAX_SIZE; ++s) {
    for (int row = 0; row <= 2 * s; ++row) {
      for (int column = 0; column <= s; ++column) {
        if (bRectangle || CIRCLE_PEN_SHAPES[s][row][column] == 'X') masks[s][row] |= 1u << column;
      }
    }
  }
  return masks;
}

constexpr bool ShapesHaveTheirBoxSize() {
  for (int s = 0; s <= PEN_MAX_SIZE; ++s) {
    for (int row = 0; row < PEN_MAX_ROWS; ++row) {
      const std::size_t nWanted = row <= 2 * s ? static_cast<std::size_t>(s + 1) : 0;
      if (CIRCLE_PEN_SHAPES[s][row].size() != nWanted) return false;
    }
  }
  return true;
}
static_assert(ShapesHaveTheirBoxSize(), "each shape has s + 1 columns and 2s + 1 rows");

constexpr PenRowMasks CIRCLE_PEN_MASKS = MakeRowMasks(false);
constexpr PenRowMasks RECTANGLE_PEN_MASKS = MakeRowMasks(true);

// A solid pen plots each row of its box as one span.
constexpr bool RowsAreOneStretch(const PenRowMasks& masks) {
  for (int s = 0; s <= PEN_MAX_SIZE; ++s) {
    for (int row = 0; row <= 2 * s; ++row) {
      const unsigned stretch = masks[s][row] >> std::countr_zero(masks[s][row]);
      if (masks[s][row] == 0 || (stretch & (stretch + 1)) != 0) return false;
    }
  }
  return true;
}
static_assert(RowsAreOneStretch(CIRCLE_PEN_MASKS) && RowsAreOneStretch(RECTANGLE_PEN_MASKS),
              "every row of a pen's box covers one stretch of columns");
