#pragma once
// Opcode values of the AGI picture stream and the limits of its canvas.

#include <cstdint>

constexpr std::uint8_t OP_FIRST = 0xF0;

enum : std::uint8_t {
  OP_CHANGE_PICTURE_COLOR = 0xF0,
  OP_DISABLE_PICTURE = 0xF1,
  OP_CHANGE_PRIORITY_COLOR = 0xF2,
  OP_DISABLE_PRIORITY = 0xF3,
  OP_DRAW_Y_CORNER = 0xF4,
  OP_DRAW_X_CORNER = 0xF5,
  OP_DRAW_ABSOLUTE_LINE = 0xF6,
  OP_DRAW_RELATIVE_LINE = 0xF7,
  OP_FILL = 0xF8,
  OP_CHANGE_PEN_STYLE = 0xF9,
  OP_PEN_PLOT = 0xFA,
  OP_END_PICTURE = 0xFF,
};

// The pen a picture starts with, a solid one.
constexpr std::uint8_t SOLID_PEN = 0x00;
// The pen byte of OP_CHANGE_PEN_STYLE: with this bit a pen plots a splatter
// pattern, and each point of OP_PEN_PLOT is preceded by the pattern's number.
constexpr std::uint8_t PEN_SPLATTER = 0x20;

constexpr int PICTURE_MAX_X = 159;
constexpr int PICTURE_MAX_Y = 167;
