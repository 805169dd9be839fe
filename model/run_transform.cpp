#include "model/run_transform.h"

#include <new>

#include "model/pen_style.h"
#include "system/exceptions.h"

namespace {

// How the command's points are read as it is drawn: a drawing command with
// fewer arguments than Repeat copies (an absolute line of one point, a
// relative line without steps) still draws its whole points. None for a
// command without a point.
std::optional<CopyLayout> DrawnLayoutOf(std::uint8_t opcode, std::size_t nCount, std::uint8_t pen) {
  const CopyLayout layout = LayoutOf(opcode, static_cast<std::int32_t>(nCount), pen);
  if (HasPoints(layout)) return layout;
  if (IsRepeatableOpcode(opcode) && nCount >= 2) return CopyLayout::Points;
  if (opcode != OP_PEN_PLOT || nCount < static_cast<std::size_t>(PenPlotPointSize(pen))) return std::nullopt;
  return IsSplatterPen(pen) ? CopyLayout::SplatterPlot : CopyLayout::SolidPlot;
}

// A last x of a command read in pairs, which the drawing ignores, stays as it is.
void LeaveIncompleteGroup(CopyLayout layout, std::uint8_t opcode, std::vector<ArgumentRole>& roles) {
  const bool bPairs = layout == CopyLayout::SolidPlot || opcode == OP_DRAW_ABSOLUTE_LINE || opcode == OP_FILL;
  if (bPairs && roles.size() % 2 == 1) roles.back() = ArgumentRole::Other;
}

// A step changes sign with its axis: its sign bit turns, unless its size is
// 0. The x step's byte must stay below the opcodes, so a left step of 7
// (0xF_) cannot be stored.
std::optional<std::uint8_t> MapStep(std::uint8_t step, const PointMap& map) {
  const auto mapNibble = [](std::uint8_t nibble, std::int32_t nSign) {
    return (nibble & 0x07) == 0 || nSign > 0 ? nibble : static_cast<std::uint8_t>(nibble ^ 0x08);
  };
  const auto byte =
      static_cast<std::uint8_t>(mapNibble(step >> 4, map.nXSign) << 4 | mapNibble(step & 0x0F, map.nYSign));
  if (byte >= OP_FIRST) return std::nullopt;
  return byte;
}

EditCommand AbsoluteLineThrough(const std::vector<CanvasPoint>& points) {
  EditCommand line{OP_DRAW_ABSOLUTE_LINE, {}};
  for (const CanvasPoint& point : points) {
    line.arguments.push_back(static_cast<std::uint8_t>(point.x));
    line.arguments.push_back(static_cast<std::uint8_t>(point.y));
  }
  return line;
}

// The mapped command, whose points are all on the canvas.
EditCommand MapCommand(const EditCommand& command, const PointedCommand& pointed, const PointMap& map) {
  EditCommand mapped = command;
  for (std::size_t i = 0; i < command.arguments.size(); ++i) {
    const std::uint8_t c = command.arguments[i];
    switch (pointed.roles[i]) {
      case ArgumentRole::X:
        mapped.arguments[i] = static_cast<std::uint8_t>(map.nXSign * c + map.nXAdd);
        break;
      case ArgumentRole::Y:
        mapped.arguments[i] = static_cast<std::uint8_t>(map.nYSign * c + map.nYAdd);
        break;
      case ArgumentRole::Step: {
        const auto step = MapStep(c, map);
        if (!step) {
          std::vector<CanvasPoint> points;
          for (const CanvasPoint& point : pointed.points) points.push_back(map.Apply(point));
          return AbsoluteLineThrough(points);
        }
        mapped.arguments[i] = *step;
        break;
      }
      case ArgumentRole::Other:
        break;
    }
  }
  return mapped;
}

}  // namespace

RunPoints ReadRunPoints(const CommandSequence& run, std::uint8_t penAtStart) {
  RunPoints read;
  std::uint8_t pen = penAtStart;
  for (std::size_t i = 0; i < run.size(); ++i) {
    const EditCommand& command = run[i];
    const auto layout = DrawnLayoutOf(command.opcode, command.arguments.size(), pen);
    pen = PenAfter(pen, command.opcode, command.arguments);
    if (!layout) continue;
    std::vector<ArgumentRole> roles = RolesOf(*layout, command.opcode, command.arguments);
    LeaveIncompleteGroup(*layout, command.opcode, roles);
    std::vector<CanvasPoint> points = PointsOf(command.opcode, command.arguments, roles);
    read.commands.push_back({static_cast<std::int32_t>(i), std::move(roles), std::move(points)});
  }
  if (read.commands.empty()) read.refusal = EditRefusal{EditRefusalKind::NoPoints};
  return read;
}

RunEdit TransformRun(const CommandSequence& run, std::uint8_t penAtStart, const PointMap& map) {
  try {
    const RunPoints read = ReadRunPoints(run, penAtStart);
    if (read.refusal) return {{}, read.refusal};
    for (const PointedCommand& pointed : read.commands) {
      for (const CanvasPoint& point : pointed.points) {
        const CanvasPoint to = map.Apply(point);
        if (!IsOnCanvas(to)) return {{}, EditRefusal{EditRefusalKind::LeavesCanvas, pointed.nCommand, point, to}};
      }
    }
    RunEdit edit{run, std::nullopt};
    for (const PointedCommand& pointed : read.commands) {
      const auto nCommand = static_cast<std::size_t>(pointed.nCommand);
      edit.commands[nCommand] = MapCommand(run[nCommand], pointed, map);
    }
    return edit;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}
