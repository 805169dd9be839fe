#pragma once
// The copies a repeat request would make, made on scratch storage: the same
// rules and the same stopping points as inserting them into the list, but
// the list and the file stay as they are. Only the first copies are kept;
// how many Repeat makes in all is counted exactly.

#include <cstdint>
#include <span>
#include <vector>

#include "model/run_plan.h"

class CPicCommand;

struct PreviewCopies {
  // The run's commands, alike in every copy.
  std::vector<RunCommandShape> commands;
  std::int64_t nArgumentsPerCopy = 0;
  // Copy k's arguments start at k * nArgumentsPerCopy, command by command.
  std::vector<std::uint8_t> arguments;
  // The copies kept.
  std::int32_t nCount = 0;
  // Repeat makes more copies than are kept.
  bool bMoreThanCap = false;
  // Exactly the copies Repeat makes, and the picture's size after them.
  std::int32_t nRepeatCount = 0;
  std::int64_t nByteSizeAfterRepeat = 0;

  std::int32_t GetRunLength() const { return static_cast<std::int32_t>(commands.size()); }
  std::uint8_t OpcodeOf(std::int32_t nCommand) const { return commands[static_cast<std::size_t>(nCommand)].opcode; }
  std::span<const std::uint8_t> ArgumentsOf(std::int32_t nCopy, std::int32_t nCommand = 0) const {
    const RunCommandShape& command = commands[static_cast<std::size_t>(nCommand)];
    const std::size_t nStart = static_cast<std::size_t>(nCopy) * static_cast<std::size_t>(nArgumentsPerCopy) +
                               static_cast<std::size_t>(command.nFirstArgument);
    return {arguments.data() + nStart, static_cast<std::size_t>(command.nArgumentCount)};
  }
};

// Each copy of the run that the plan describes, starting at first, made from
// the one before, as the repeat loop makes them behind the run in a picture
// of nPictureSize bytes, until a copy is refused or nMaxRepetitions exist; at
// most nCap are kept. No copies when the commands are not the plan's. Raises
// CMemoryException or std::bad_alloc when the scratch storage cannot grow.
PreviewCopies PreviewRepetitions(const RunPlan& plan, const CPicCommand& first, std::int64_t nPictureSize,
                                 const RepeatShift& shift, std::int32_t nMaxRepetitions, std::int32_t nCap);
// The same for one command on its own, read with the solid pen.
PreviewCopies PreviewRepetitions(const CPicCommand& source, std::int64_t nPictureSize, const RepeatShift& shift,
                                 std::int32_t nMaxRepetitions, std::int32_t nCap);
