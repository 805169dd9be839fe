/*
 * Loads byte streams into a command list by way of a temporary file, and turns lists back into
 * bytes, offsets or plain copies that tests can compare. The functions that walk a list use its
 * own cursor: they rewind it first and leave it at the end, so a caller in the middle of a walk
 * loses its place. One walk also checks that offsets, counts and indexed access agree with each
 * other.
 */
#include "tests/support/picture_lists.h"

#include <algorithm>
#include <sstream>

#include "model/opcodes.h"
#include "model/repetition_preview.h"

bool LoadBytes(CPicCommandList& list, const CTempFolder& folder, const Bytes& bytes) {
  return list.LoadFromFile(folder.Write("picture.000", bytes));
}

bool LoadBytes(CPicCommandList& list, const Bytes& bytes) {
  const CTempFolder folder;
  return LoadBytes(list, folder, bytes);
}

bool LoadCopyOf(CPicCommandList& list, const CTempFolder& folder, const std::string& path) {
  // The bytes are read and written anew into the test's folder, so the list is loaded from the
  // copy and not from the original file.
  return LoadBytes(list, folder, ReadFileBytes(path));
}

Bytes StreamOf(CPicCommandList& list) {
  Bytes stream;
  list.RewindCursor();
  while (const CPicCommand* pCommand = list.NextCommand()) {
    stream.push_back(pCommand->GetOpcode());
    const auto arguments = pCommand->GetArguments();
    stream.insert(stream.end(), arguments.begin(), arguments.end());
  }
  return stream;
}

// Gives the bytes in the order they would have as real commands: the whole run for copy 0, then
// for copy 1. The opcode depends on the place in the run alone, the arguments on the copy as well;
// 3 copies of a run of 2 give 6 commands.
Bytes StreamOfCopies(const PreviewCopies& copies) {
  Bytes stream;
  for (std::int32_t k = 0; k < copies.nCount; ++k) {
    for (std::int32_t i = 0; i < copies.GetRunLength(); ++i) {
      stream.push_back(copies.OpcodeOf(i));
      const auto arguments = copies.ArgumentsOf(k, i);
      stream.insert(stream.end(), arguments.begin(), arguments.end());
    }
  }
  return stream;
}

std::vector<std::int32_t> OffsetsOf(CPicCommandList& list) {
  std::vector<std::int32_t> offsets;
  list.RewindCursor();
  while (const CPicCommand* pCommand = list.NextCommand()) offsets.push_back(pCommand->GetOffset());
  return offsets;
}

std::vector<CommandView> ViewCommands(CPicCommandList& list) {
  std::vector<CommandView> views;
  list.RewindCursor();
  while (const CPicCommand* pCommand = list.NextCommand()) {
    const auto arguments = pCommand->GetArguments();
    // The arguments are copied into Bytes of their own, so the views do not refer to the list's
    // storage.
    views.push_back({pCommand->GetOpcode(), Bytes(arguments.begin(), arguments.end()), pCommand->GetOffset()});
  }
  return views;
}

// Describes the first rule found broken; an empty string means that all of them hold.
std::string DescribeBrokenInvariant(CPicCommandList& list) {
  std::ostringstream problem;
  std::int64_t nExpectedOffset = 0;
  std::int32_t nIndex = 0;
  list.RewindCursor();
  for (const CPicCommand* pCommand = list.NextCommand(); pCommand; pCommand = list.NextCommand(), ++nIndex) {
    if (pCommand->GetOffset() != nExpectedOffset) {
      problem << "command " << nIndex << " at offset " << pCommand->GetOffset() << ", expected " << nExpectedOffset;
      return problem.str();
    }
    if (pCommand->GetOpcode() < OP_FIRST) {
      problem << "command " << nIndex << " has opcode " << int(pCommand->GetOpcode());
      return problem.str();
    }
    const auto arguments = pCommand->GetArguments();
    if (static_cast<std::int32_t>(arguments.size()) != pCommand->GetArgumentCount()) return "argument count";
    // Written out as a stream, such an argument would be indistinguishable from the start of
    // another command.
    if (std::any_of(arguments.begin(), arguments.end(), [](std::uint8_t b) { return b >= OP_FIRST; })) {
      problem << "command " << nIndex << " carries an opcode-valued argument";
      return problem.str();
    }
    // This lookup happens during the walk, so it must leave the cursor where it is.
    if (list.GetCommandAt(nIndex) != pCommand) {
      problem << "GetCommandAt(" << nIndex << ") disagrees with the walk";
      return problem.str();
    }
    // One byte for the opcode and one for each argument: a command with 2 arguments at offset 0
    // puts the next at 3. After the last command the sum must be the list's byte size.
    nExpectedOffset += 1 + pCommand->GetArgumentCount();
  }
  if (nIndex != list.GetCommandCount()) return "count " + std::to_string(list.GetCommandCount()) + " for " +
                                                std::to_string(nIndex) + " commands";
  if (nExpectedOffset != list.GetByteSize()) return "byte size";
  // nIndex is now one past the last command, or 0 for an empty list, and must give null.
  if (list.GetCommandAt(nIndex) != nullptr) return "GetCommandAt(count) is not nullptr";
  return {};
}
