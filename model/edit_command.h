#pragma once
// A command standing on its own, out of any list: what the edits of a run
// read from the list, make and put back.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class CPicCommandList;
struct CommandRun;

struct EditCommand {
  std::uint8_t opcode;
  std::vector<std::uint8_t> arguments;

  bool operator==(const EditCommand&) const = default;
};

using CommandSequence = std::vector<EditCommand>;

// The commands of a run that lies inside the list. Raises CMemoryException.
CommandSequence ReadRunCommands(const CPicCommandList& list, const CommandRun& run);
// The picture stream the commands make, in order. Raises CMemoryException.
std::vector<std::uint8_t> StreamOfCommands(const CommandSequence& commands);
// The commands a stream frames into; none when it begins with an argument byte.
std::optional<CommandSequence> FrameCommands(std::span<const std::uint8_t> stream);
// How many bytes the commands make.
std::int64_t ByteSizeOf(const CommandSequence& commands);
