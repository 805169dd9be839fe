#include "model/edit_command.h"

#include <new>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/run_plan.h"
#include "system/exceptions.h"

CommandSequence ReadRunCommands(const CPicCommandList& list, const CommandRun& run) {
  CommandSequence commands;
  try {
    commands.reserve(static_cast<std::size_t>(run.nLength));
    const CPicCommand* pCommand = list.GetFirstCommand();
    for (std::int32_t i = 0; i < run.nFirst && pCommand; ++i) pCommand = pCommand->GetNext();
    for (std::int32_t i = 0; i < run.nLength && pCommand; ++i, pCommand = pCommand->GetNext()) {
      const auto arguments = pCommand->GetArguments();
      commands.push_back({pCommand->GetOpcode(), {arguments.begin(), arguments.end()}});
    }
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  return commands;
}

std::vector<std::uint8_t> StreamOfCommands(const CommandSequence& commands) {
  std::vector<std::uint8_t> stream;
  try {
    stream.reserve(static_cast<std::size_t>(ByteSizeOf(commands)));
    for (const EditCommand& command : commands) {
      stream.push_back(command.opcode);
      stream.insert(stream.end(), command.arguments.begin(), command.arguments.end());
    }
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  return stream;
}

std::optional<CommandSequence> FrameCommands(std::span<const std::uint8_t> stream) {
  if (!stream.empty() && stream[0] < OP_FIRST) return std::nullopt;
  CommandSequence commands;
  for (const std::uint8_t byte : stream) {
    if (byte >= OP_FIRST) {
      commands.push_back({byte, {}});
    } else {
      commands.back().arguments.push_back(byte);
    }
  }
  return commands;
}

std::int64_t ByteSizeOf(const CommandSequence& commands) {
  std::int64_t nBytes = 0;
  for (const EditCommand& command : commands) nBytes += 1 + static_cast<std::int64_t>(command.arguments.size());
  return nBytes;
}
