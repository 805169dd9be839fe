#pragma once
// The points of a drawing command, read by the same rules that move a
// repeated copy: which argument is an x, a y or a relative step, and the
// vertices the command draws through, in drawing order.

#include <cstdint>
#include <span>
#include <vector>

#include "model/repetition_rules.h"

enum class ArgumentRole : std::uint8_t { X, Y, Step, Other };

// A point of the canvas as the command reaches it; a relative line's running
// point may lie off the canvas, past what a byte holds.
struct CanvasPoint {
  std::int64_t x;
  std::int64_t y;
  bool operator==(const CanvasPoint&) const = default;
};

constexpr bool IsOnCanvas(const CanvasPoint& point) {
  return point.x >= 0 && point.x <= PICTURE_MAX_X && point.y >= 0 && point.y <= PICTURE_MAX_Y;
}

// Whether the layout is one whose arguments hold points.
constexpr bool HasPoints(CopyLayout layout) {
  return layout == CopyLayout::Points || layout == CopyLayout::SolidPlot || layout == CopyLayout::SplatterPlot;
}

// The role of each argument of a command of a layout with points. The
// repetition rules say it: an argument that a copy moved by one in x
// changes is an x, one that a move in y changes a y.
std::vector<ArgumentRole> RolesOf(CopyLayout layout, std::uint8_t opcode, std::span<const std::uint8_t> arguments);

// The vertices, in drawing order: a corner's every turn, each point of a
// line, fill or pen plot, a relative line's start and every step's end.
std::vector<CanvasPoint> PointsOf(std::uint8_t opcode, std::span<const std::uint8_t> arguments,
                                  std::span<const ArgumentRole> roles);
