#pragma once
// The pen that the commands of a picture are drawn and read with: the pen
// a pen style change sets, and how many bytes a point of a pen plot takes
// under it.

#include <cstdint>
#include <span>

#include "model/opcodes.h"

// The pen in effect behind a command, from the one in effect at it: a pen
// style change with an argument sets it, anything else leaves it.
constexpr std::uint8_t PenAfter(std::uint8_t pen, std::uint8_t opcode, std::span<const std::uint8_t> arguments) {
  return opcode == OP_CHANGE_PEN_STYLE && !arguments.empty() ? arguments[0] : pen;
}

constexpr bool IsSplatterPen(std::uint8_t pen) { return (pen & PEN_SPLATTER) != 0; }

// Pattern, x and y with a splatter pen; x and y with any other.
constexpr std::int32_t PenPlotPointSize(std::uint8_t pen) { return IsSplatterPen(pen) ? 3 : 2; }
