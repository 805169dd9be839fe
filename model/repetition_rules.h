#pragma once
// Which commands can be copied with their points moved, and how each
// coordinate of a copy is moved and tested against the caller's rectangle:
// drawing commands alone, and every command of a run, pen plots included.
// Kept inline: a repeat request runs them once per copy, a million times over.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/opcodes.h"
#include "model/pen_style.h"
#include "model/picture_size.h"

// How each copy moves against the one it is made from, and the inclusive
// rectangle that no point of a copy may leave.
struct RepeatShift {
  std::int32_t nXOffset;
  std::int32_t nYOffset;
  std::int32_t nMinX;
  std::int32_t nMaxX;
  std::int32_t nMinY;
  std::int32_t nMaxY;
};

// A whole repeat request: the shift and the most copies it makes.
struct RepeatParameters : RepeatShift {
  std::int32_t nMaxRepetitions;
};

// The coordinate-carrying drawing commands, 0xF4–0xF8.
constexpr bool IsRepeatableOpcode(std::uint8_t opcode) {
  return opcode >= OP_DRAW_Y_CORNER && opcode <= OP_FILL;
}

constexpr bool AcceptsArgumentCount(std::uint8_t opcode, std::int32_t nCount) {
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

// Copies are tested against a rectangle on the canvas; an upper bound past it
// refuses every copy, whatever its points, as a coordinate beyond the canvas
// could be an opcode byte.
constexpr bool IsMaxXOnCanvas(std::int32_t nMaxX) { return nMaxX <= PICTURE_MAX_X; }
constexpr bool IsMaxYOnCanvas(std::int32_t nMaxY) { return nMaxY <= PICTURE_MAX_Y; }
constexpr bool IsRectangleOnCanvas(const RepeatShift& shift) {
  return IsMaxXOnCanvas(shift.nMaxX) && IsMaxYOnCanvas(shift.nMaxY);
}

// (c + offset) modulo 256: only the offset's low 8 bits count.
constexpr std::uint8_t ShiftCoordinate(std::uint8_t coordinate, std::int32_t nOffset) {
  return static_cast<std::uint8_t>(coordinate + static_cast<std::uint8_t>(nOffset & 0xFF));
}

namespace repetition_detail {

constexpr bool IsInside(std::uint8_t coordinate, std::int32_t nMin, std::int32_t nMax) {
  return coordinate >= nMin && coordinate <= nMax;
}

inline bool MoveX(std::uint8_t from, std::uint8_t& to, const RepeatShift& shift) {
  to = ShiftCoordinate(from, shift.nXOffset);
  return IsInside(to, shift.nMinX, shift.nMaxX);
}

inline bool MoveY(std::uint8_t from, std::uint8_t& to, const RepeatShift& shift) {
  to = ShiftCoordinate(from, shift.nYOffset);
  return IsInside(to, shift.nMinY, shift.nMaxY);
}

// From nFirst on, the arguments are pairs of the two roles, the first of each
// pair an x when bXFirst; a last single argument takes the first role. They
// are tested in argument order, though only the result could tell.
inline bool MovePairs(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, std::size_t nFirst,
                      bool bXFirst, const RepeatShift& shift) {
  std::size_t i = nFirst;
  for (; i + 1 < from.size(); i += 2) {
    const bool bInside = bXFirst ? MoveX(from[i], to[i], shift) && MoveY(from[i + 1], to[i + 1], shift)
                                 : MoveY(from[i], to[i], shift) && MoveX(from[i + 1], to[i + 1], shift);
    if (!bInside) return false;
  }
  if (i == from.size()) return true;
  return bXFirst ? MoveX(from[i], to[i], shift) : MoveY(from[i], to[i], shift);
}

// Pen plot points of a splatter pen: pattern, x, y; the pattern stays as it is.
inline bool MoveSplatterPoints(std::span<const std::uint8_t> from, std::span<std::uint8_t> to,
                               const RepeatShift& shift) {
  for (std::size_t i = 0; i + 2 < from.size(); i += 3) {
    to[i] = from[i];
    if (!MoveX(from[i + 1], to[i + 1], shift) || !MoveY(from[i + 2], to[i + 2], shift)) return false;
  }
  return true;
}

// Bits 6–4 hold the size of the x step and bit 7 its sign; bits 2–0 and 3 the same for y.
constexpr std::int32_t StepOf(std::uint8_t step, int nSizeShift) {
  const std::int32_t nSize = (step >> nSizeShift) & 0x07;
  return (step >> (nSizeShift + 3)) & 0x01 ? -nSize : nSize;
}

// The start point moves and the steps stay, so the whole line moves; every
// vertex that the steps reach from the new start is tested.
bool MoveRelativeLine(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, const RepeatShift& shift);

}  // namespace repetition_detail

// Writes to `to` the arguments `from` of a command that MayCopyCommand
// accepts, with every point moved, and tests each point; false at the first
// point outside the rectangle, leaving `to` partly written. `to` holds as
// many bytes as `from`.
inline bool ShiftAndTestPoints(std::uint8_t opcode, std::span<const std::uint8_t> from, std::span<std::uint8_t> to,
                               const RepeatShift& shift) {
  using namespace repetition_detail;
  switch (opcode) {
    case OP_DRAW_RELATIVE_LINE:
      return MoveRelativeLine(from, to, shift);
    case OP_DRAW_Y_CORNER:
      // x, y, then y and x alternately.
      return MoveX(from[0], to[0], shift) && MoveY(from[1], to[1], shift) && MovePairs(from, to, 2, false, shift);
    default:
      return MovePairs(from, to, 0, true, shift);
  }
}

// A pen plot's points under the pen: at least one, and none cut short.
constexpr bool AcceptsPlotArgumentCount(std::int32_t nCount, std::uint8_t pen) {
  const std::int32_t nPointSize = PenPlotPointSize(pen);
  return nCount >= nPointSize && nCount % nPointSize == 0;
}

// The colour, priority and pen style commands carry no coordinates.
constexpr bool HasNoCoordinates(std::uint8_t opcode) {
  return (opcode >= OP_CHANGE_PICTURE_COLOR && opcode <= OP_DISABLE_PRIORITY) || opcode == OP_CHANGE_PEN_STYLE;
}

// How a command of a run is copied.
enum class CopyLayout : std::uint8_t {
  Refused,       // 0xFB–0xFF, or a wrong argument count: no copy of the run
  Unchanged,     // no coordinates: copied as it is
  Points,        // 0xF4–0xF8: ShiftAndTestPoints
  SolidPlot,     // a pen plot with a solid pen: x, y per point
  SplatterPlot,  // a pen plot with a splatter pen: pattern, x, y per point
};

// The layout of a command with the pen in effect at it.
constexpr CopyLayout LayoutOf(std::uint8_t opcode, std::int32_t nArgumentCount, std::uint8_t pen) {
  if (HasNoCoordinates(opcode)) return CopyLayout::Unchanged;
  if (IsRepeatableOpcode(opcode)) {
    return AcceptsArgumentCount(opcode, nArgumentCount) ? CopyLayout::Points : CopyLayout::Refused;
  }
  if (opcode != OP_PEN_PLOT || !AcceptsPlotArgumentCount(nArgumentCount, pen)) return CopyLayout::Refused;
  return IsSplatterPen(pen) ? CopyLayout::SplatterPlot : CopyLayout::SolidPlot;
}

// Writes to `to` the arguments `from` of a command copied by its layout,
// which LayoutOf gave for this opcode and argument count; false when the
// layout refuses or a point leaves the rectangle, leaving `to` partly written.
inline bool CopyArgumentsByLayout(CopyLayout layout, std::uint8_t opcode, std::span<const std::uint8_t> from,
                                  std::span<std::uint8_t> to, const RepeatShift& shift) {
  switch (layout) {
    case CopyLayout::Unchanged:
      std::copy(from.begin(), from.end(), to.begin());
      return true;
    case CopyLayout::Points:
      return ShiftAndTestPoints(opcode, from, to, shift);
    case CopyLayout::SolidPlot:
      return repetition_detail::MovePairs(from, to, 0, true, shift);
    case CopyLayout::SplatterPlot:
      return repetition_detail::MoveSplatterPoints(from, to, shift);
    case CopyLayout::Refused:
      break;
  }
  return false;
}
