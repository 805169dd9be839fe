#include "model/repetition_rules.h"

#include "model/opcodes.h"

namespace {

enum class Axis { x, y };

bool IsInside(std::uint8_t coordinate, std::int32_t nMin, std::int32_t nMax) {
  return coordinate >= nMin && coordinate <= nMax;
}

// Role of a zero-based argument of a corner, a line or a fill.
Axis AxisOfArgument(std::uint8_t opcode, std::int32_t index) {
  if (opcode == OP_DRAW_Y_CORNER && index >= 1) {
    // x, y, then y and x alternately.
    return index == 1 || index % 2 == 0 ? Axis::y : Axis::x;
  }
  return index % 2 == 0 ? Axis::x : Axis::y;
}

bool ShiftAndTestArgument(CPicCommand& command, std::int32_t index, Axis axis, const RepeatShift& shift) {
  const bool isX = axis == Axis::x;
  const std::uint8_t moved = ShiftCoordinate(command.GetArgument(index), isX ? shift.nXOffset : shift.nYOffset);
  command.SetArgument(index, moved);
  return isX ? IsInside(moved, shift.nMinX, shift.nMaxX) : IsInside(moved, shift.nMinY, shift.nMaxY);
}

// Bits 6–4 hold the size of the x step and bit 7 its sign; bits 2–0 and 3 the same for y.
std::int32_t StepOf(std::uint8_t step, int nSizeShift) {
  const std::int32_t nSize = (step >> nSizeShift) & 0x07;
  return (step >> (nSizeShift + 3)) & 0x01 ? -nSize : nSize;
}

bool ShiftAndTestRelativeLine(CPicCommand& command, const RepeatShift& shift) {
  if (!ShiftAndTestArgument(command, 0, Axis::x, shift)) return false;
  if (!ShiftAndTestArgument(command, 1, Axis::y, shift)) return false;
  std::uint8_t x = command.GetArgument(0);
  std::uint8_t y = command.GetArgument(1);
  for (std::int32_t i = 2; i < command.GetArgumentCount(); ++i) {
    const std::uint8_t step = command.GetArgument(i);
    x = ShiftCoordinate(x, StepOf(step, 4));
    if (!IsInside(x, shift.nMinX, shift.nMaxX)) return false;
    y = ShiftCoordinate(y, StepOf(step, 0));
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

bool ShiftAndTestPoints(CPicCommand& command, const RepeatShift& shift) {
  const std::uint8_t opcode = command.GetOpcode();
  if (!IsRepeatableOpcode(opcode) || !AcceptsArgumentCount(opcode, command.GetArgumentCount())) return false;
  if (opcode == OP_DRAW_RELATIVE_LINE) return ShiftAndTestRelativeLine(command, shift);
  for (std::int32_t i = 0; i < command.GetArgumentCount(); ++i) {
    if (!ShiftAndTestArgument(command, i, AxisOfArgument(opcode, i), shift)) return false;
  }
  return true;
}
