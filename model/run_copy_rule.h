#pragma once
// The one rule by which the next copy of a run is made or refused: the list's
// copies of a run and of one command, the preview's copies on scratch storage
// and the exact count all make each copy through MakeRunCopy, so that they
// stop at the same copy.

#include <cstdint>
#include <optional>
#include <span>

#include "model/picture_size.h"
#include "model/repetition_rules.h"
#include "model/run_plan.h"

// What the rule reads of a run: how each of its commands is copied, the bytes
// a copy adds, and whether the run may be copied at all.
struct RunCopyShape {
  std::span<const RunCommandShape> commands;
  std::int64_t nBytesPerCopy = 0;
  bool bMayBeCopied = false;
};

inline RunCopyShape CopyShapeOf(const RunPlan& plan) {
  return {plan.commands, plan.GetBytesPerCopy(), plan.MayBeCopied()};
}

// A drawing command of 0xF4–0xF8 as a run of its own: no pen reaches its
// points, so it is copied as any run's drawing command is, with no plan.
struct DrawingCommandRun {
  RunCommandShape command;

  DrawingCommandRun(std::uint8_t opcode, std::int32_t nArgumentCount)
      : command{opcode, LayoutOf(opcode, nArgumentCount, SOLID_PEN), nArgumentCount, 0} {}
  RunCopyShape GetShape() const {
    return {{&command, 1}, 1 + static_cast<std::int64_t>(command.nArgumentCount), command.layout != CopyLayout::Refused};
  }
};

// One command's arguments in the copy made from and the room for the same
// command's arguments in the new copy, as many bytes as the shape says.
struct CommandCopyRoom {
  std::span<const std::uint8_t> from;
  std::span<std::uint8_t> to;
};

// Whether the next copy of the run joins a picture of nPictureSize bytes; its
// arguments are written, command by command, into the rooms that
// roomOf(const RunCommandShape&) gives, asked for each command in turn only
// once the run may be copied at all. A room of nullopt (the commands are not
// the shape's) refuses the copy; so does any point outside the rectangle,
// leaving the rooms given so far partly written.
template <class RoomOf>
bool MakeRunCopy(const RunCopyShape& run, std::int64_t nPictureSize, const RepeatShift& shift, RoomOf&& roomOf) {
  if (!IsRectangleOnCanvas(shift) || !run.bMayBeCopied || !FitsInPicture(nPictureSize, run.nBytesPerCopy)) {
    return false;
  }
  for (const RunCommandShape& command : run.commands) {
    const std::optional<CommandCopyRoom> room = roomOf(command);
    if (!room || !CopyArgumentsByLayout(command.layout, command.opcode, room->from, room->to, shift)) return false;
  }
  return true;
}

// The rule for a run whose arguments lie side by side, as on scratch
// storage: `from` and `to` hold the whole run's arguments.
inline bool MakeRunCopy(const RunCopyShape& run, std::int64_t nPictureSize, const RepeatShift& shift,
                        std::span<const std::uint8_t> from, std::span<std::uint8_t> to) {
  return MakeRunCopy(run, nPictureSize, shift, [&](const RunCommandShape& command) {
    const auto nFirst = static_cast<std::size_t>(command.nFirstArgument);
    const auto nCount = static_cast<std::size_t>(command.nArgumentCount);
    return std::optional<CommandCopyRoom>({from.subspan(nFirst, nCount), to.subspan(nFirst, nCount)});
  });
}
