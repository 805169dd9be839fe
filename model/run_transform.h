#pragma once
// Moving and mirroring a run: every point of every command is carried by one
// map of each axis, x to xSign·x + xAdd and y to ySign·y + yAdd, without
// wrapping, and the run is refused whole when any point would leave the
// canvas. A relative line's steps take the signs; a step that cannot be
// stored then makes its command an absolute line through the same points.

#include <cstdint>

#include "model/edit_refusal.h"

struct PointMap {
  std::int32_t nXSign = 1;
  std::int64_t nXAdd = 0;
  std::int32_t nYSign = 1;
  std::int64_t nYAdd = 0;

  constexpr CanvasPoint Apply(const CanvasPoint& point) const {
    return {nXSign * point.x + nXAdd, nYSign * point.y + nYAdd};
  }
};

// The map that moves every point by dx, dy.
constexpr PointMap MoveMap(std::int32_t nXOffset, std::int32_t nYOffset) { return {1, nXOffset, 1, nYOffset}; }

// The run's commands, the first read with penAtStart in effect, mapped.
// Colour, priority and pen style changes stay as they are, and so do the
// commands that draw nothing (0xFB–0xFE) and the end of the picture.
// Raises CMemoryException.
RunEdit TransformRun(const CommandSequence& run, std::uint8_t penAtStart, const PointMap& map);

// The same with the map that moves by the offsets.
inline RunEdit MoveRun(const CommandSequence& run, std::uint8_t penAtStart, std::int32_t nXOffset,
                       std::int32_t nYOffset) {
  return TransformRun(run, penAtStart, MoveMap(nXOffset, nYOffset));
}

// Each command of the run that draws points, with its roles and its points:
// what moving and mirroring read. A command's points are those it draws: an
// argument left over from a group cut short stays as it is. Refused when
// no command has a point.
struct PointedCommand {
  std::int32_t nCommand;
  std::vector<ArgumentRole> roles;
  std::vector<CanvasPoint> points;
};
struct RunPoints {
  std::vector<PointedCommand> commands;
  std::optional<EditRefusal> refusal;
};
RunPoints ReadRunPoints(const CommandSequence& run, std::uint8_t penAtStart);
