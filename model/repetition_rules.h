#pragma once
// Which commands can be copied with their points moved, and how each
// coordinate of a copy is moved and tested against the caller's rectangle.

#include <cstdint>
#include <span>

struct RepeatShift {
  std::int32_t nXOffset;
  std::int32_t nYOffset;
  std::int32_t nMinX;
  std::int32_t nMaxX;
  std::int32_t nMinY;
  std::int32_t nMaxY;
};

// The coordinate-carrying drawing commands, 0xF4–0xF8.
bool IsRepeatableOpcode(std::uint8_t opcode);
bool AcceptsArgumentCount(std::uint8_t opcode, std::int32_t nCount);
// (c + offset) modulo 256: only the offset's low 8 bits count.
std::uint8_t ShiftCoordinate(std::uint8_t coordinate, std::int32_t nOffset);
// Moves every point of a repeatable command's arguments in place and tests it;
// false at the first point outside the rectangle, leaving them partly moved.
bool ShiftAndTestPoints(std::uint8_t opcode, std::span<std::uint8_t> arguments, const RepeatShift& shift);
