#include "model/command_points.h"

#include <new>

#include "system/exceptions.h"

namespace {

// A copy anywhere in the byte range: no coordinate is refused.
constexpr RepeatShift ProbeShift(std::int32_t nXOffset, std::int32_t nYOffset) {
  return {nXOffset, nYOffset, 0, 255, 0, 255};
}

constexpr bool IsCorner(std::uint8_t opcode) { return opcode == OP_DRAW_Y_CORNER || opcode == OP_DRAW_X_CORNER; }

}  // namespace

std::vector<ArgumentRole> RolesOf(CopyLayout layout, std::uint8_t opcode, std::span<const std::uint8_t> arguments) {
  try {
    // A byte that the rules leave unwritten stays as it was: it is no coordinate.
    std::vector<std::uint8_t> movedInX(arguments.begin(), arguments.end());
    std::vector<std::uint8_t> movedInY = movedInX;
    CopyArgumentsByLayout(layout, opcode, arguments, movedInX, ProbeShift(1, 0));
    CopyArgumentsByLayout(layout, opcode, arguments, movedInY, ProbeShift(0, 1));
    std::vector<ArgumentRole> roles(arguments.size(), ArgumentRole::Other);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      if (movedInX[i] != arguments[i]) {
        roles[i] = ArgumentRole::X;
      } else if (movedInY[i] != arguments[i]) {
        roles[i] = ArgumentRole::Y;
      } else if (opcode == OP_DRAW_RELATIVE_LINE) {
        roles[i] = ArgumentRole::Step;
      }
    }
    return roles;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

std::vector<CanvasPoint> PointsOf(std::uint8_t opcode, std::span<const std::uint8_t> arguments,
                                  std::span<const ArgumentRole> roles) {
  std::vector<CanvasPoint> points;
  CanvasPoint running{0, 0};
  bool bSeenX = false;
  bool bSeenY = false;
  try {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      switch (roles[i]) {
        case ArgumentRole::X:
          running.x = arguments[i];
          bSeenX = true;
          // A corner turns at every coordinate once it has its start; other
          // commands complete a point with its y.
          if (IsCorner(opcode) && bSeenY) points.push_back(running);
          break;
        case ArgumentRole::Y:
          running.y = arguments[i];
          bSeenY = true;
          if (bSeenX) points.push_back(running);
          break;
        case ArgumentRole::Step:
          running.x += repetition_detail::StepOf(arguments[i], 4);
          running.y += repetition_detail::StepOf(arguments[i], 0);
          points.push_back(running);
          break;
        case ArgumentRole::Other:
          break;
      }
    }
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  return points;
}
