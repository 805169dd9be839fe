#include "model/repetition_rules.h"

namespace repetition_detail {

bool MoveRelativeLine(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, const RepeatShift& shift) {
  if (!MoveX(from[0], to[0], shift) || !MoveY(from[1], to[1], shift)) return false;
  std::uint8_t x = to[0];
  std::uint8_t y = to[1];
  for (std::size_t i = 2; i < from.size(); ++i) {
    to[i] = from[i];
    x = ShiftCoordinate(x, StepOf(from[i], 4));
    if (!IsInside(x, shift.nMinX, shift.nMaxX)) return false;
    y = ShiftCoordinate(y, StepOf(from[i], 0));
    if (!IsInside(y, shift.nMinY, shift.nMaxY)) return false;
  }
  return true;
}

}  // namespace repetition_detail
