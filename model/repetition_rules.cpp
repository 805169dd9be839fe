#include "model/repetition_rules.h"

#include "model/opcodes.h"

namespace {

bool IsInside(std::uint8_t coordinate, std::int32_t nMin, std::int32_t nMax) {
  return coordinate >= nMin && coordinate <= nMax;
}

bool ShiftAndTestX(std::uint8_t& coordinate, const RepeatShift& shift) {
  coordinate = ShiftCoordinate(coordinate, shift.nXOffset);
  return IsInside(coordinate, shift.nMinX, shift.nMaxX);
}

bool ShiftAndTestY(std::uint8_t& coordinate, const RepeatShift& shift) {
  coordinate = ShiftCoordinate(coordinate, shift.nYOffset);
  return IsInside(coordinate, shift.nMinY, shift.nMaxY);
}

// Arguments from nFirst on alternate between x and y, beginning with x when bXFirst.
bool ShiftAndTestAlternating(std::span<std::uint8_t> arguments, std::size_t nFirst, bool bXFirst,
                             const RepeatShift& shift) {
  bool bX = bXFirst;
  for (std::size_t i = nFirst; i < arguments.size(); ++i, bX = !bX) {
    if (!(bX ? ShiftAndTestX(arguments[i], shift) : ShiftAndTestY(arguments[i], shift))) return false;
  }
  return true;
}

// Bits 6–4 hold the size of the x step and bit 7 its sign; bits 2–0 and 3 the same for y.
std::int32_t StepOf(std::uint8_t step, int nSizeShift) {
  const std::int32_t nSize = (step >> nSizeShift) & 0x07;
  return (step >> (nSizeShift + 3)) & 0x01 ? -nSize : nSize;
}

// The start point moves; every vertex that the unchanged steps reach from it is tested.
bool ShiftAndTestRelativeLine(std::span<std::uint8_t> arguments, const RepeatShift& shift) {
  if (!ShiftAndTestX(arguments[0], shift) || !ShiftAndTestY(arguments[1], shift)) return false;
  std::uint8_t x = arguments[0];
  std::uint8_t y = arguments[1];
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    x = ShiftCoordinate(x, StepOf(arguments[i], 4));
    if (!IsInside(x, shift.nMinX, shift.nMaxX)) return false;
    y = ShiftCoordinate(y, StepOf(arguments[i], 0));
    if (!IsInside(y, shift.nMinY, shift.nMaxY)) return false;
  }
  return true;
}

}  // namespace

bool IsRepeatableOpcode(std::uint8_t opcode) {
  return opcode >= OP_DRAW_Y_CORNER && opcode <= OP_FILL;
}

bool AcceptsArgumentCount(std::uint8_t opcode, std::int32_t nCount) {
  switch (opcode) {
    case OP_DRAW_Y_CORNER:
    case OP_DRAW_X_CORNER:
      return nCount >= 2;
    case OP_DRAW_ABSOLUTE_LINE:
      return nCount >= 4 && nCount % 2 == 0;
    case OP_DRAW_RELATIVE_LINE:
      return nCount >= 3;
    case OP_FILL:
      return nCount >= 2 && nCount % 2 == 0;
    default:
      return false;
  }
}

std::uint8_t ShiftCoordinate(std::uint8_t coordinate, std::int32_t nOffset) {
  return static_cast<std::uint8_t>(coordinate + static_cast<std::uint8_t>(nOffset & 0xFF));
}

bool ShiftAndTestPoints(std::uint8_t opcode, std::span<std::uint8_t> arguments, const RepeatShift& shift) {
  if (!IsRepeatableOpcode(opcode) || !AcceptsArgumentCount(opcode, static_cast<std::int32_t>(arguments.size()))) {
    return false;
  }
  switch (opcode) {
    case OP_DRAW_RELATIVE_LINE:
      return ShiftAndTestRelativeLine(arguments, shift);
    case OP_DRAW_Y_CORNER:
      // x, y, then y and x alternately.
      return ShiftAndTestX(arguments[0], shift) && ShiftAndTestY(arguments[1], shift) &&
             ShiftAndTestAlternating(arguments, 2, false, shift);
    default:
      return ShiftAndTestAlternating(arguments, 0, true, shift);
  }
}
