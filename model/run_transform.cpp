#include "model/run_transform.h"

#include <new>

#include "model/pen_style.h"
#include "system/exceptions.h"

namespace {

// 0xFB–0xFE draw nothing and 0xFF ends the picture; none of them has points.
constexpr bool DrawsNoPoints(std::uint8_t opcode) { return opcode > OP_PEN_PLOT; }

// A step changes sign with its axis: its sign bit turns, unless its size is
// 0. The x step's byte must stay below the opcodes, so a left step of 7
// (0xF_) cannot be stored.
std::optional<std::uint8_t> MapStep(std::uint8_t step, const PointMap& map) {
  const auto mapNibble = [](std::uint8_t nibble, std::int32_t nSign) {
    return (nibble & 0x07) == 0 || nSign > 0 ? nibble : static_cast<std::uint8_t>(nibble ^ 0x08);
  };
  const auto byte = static_cast<std::uint8_t>(mapNibble(step >> 4, map.nXSign) << 4 | mapNibble(step & 0x0F, map.nYSign));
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
    const auto nCommand = static_cast<std::int32_t>(i);
    const CopyLayout layout = LayoutOf(command.opcode, static_cast<std::int32_t>(command.arguments.size()), pen);
    pen = PenAfter(pen, command.opcode, command.arguments);
    if (HasPoints(layout)) {
      std::vector<ArgumentRole> roles = RolesOf(layout, command.opcode, command.arguments);
      std::vector<CanvasPoint> points = PointsOf(command.opcode, command.arguments, roles);
      read.commands.push_back({nCommand, std::move(roles), std::move(points)});
    } else if (layout == CopyLayout::Refused && !DrawsNoPoints(command.opcode)) {
      read.refusal = EditRefusal{EditRefusalKind::UnreadablePoints, nCommand};
      return read;
    }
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
