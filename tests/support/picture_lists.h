#pragma once
// Command lists made from fixture bytes, and what a list holds read back as
// bytes, offsets and commands, with a check of the list's invariants.

#include <cstdint>
#include <string>
#include <vector>

#include "model/pic_command_list.h"
#include "tests/support/temp_folder.h"

struct PreviewCopies;

// Loads bytes through a fixture file named "picture.000".
bool LoadBytes(CPicCommandList& list, const CTempFolder& folder, const Bytes& bytes);
// The same through a folder of its own.
bool LoadBytes(CPicCommandList& list, const Bytes& bytes);
// Loads a copy of the picture at path, which the test may then change and save.
bool LoadCopyOf(CPicCommandList& list, const CTempFolder& folder, const std::string& path);

// The stream the list writes, from a walk with the read cursor.
Bytes StreamOf(CPicCommandList& list);
std::vector<std::int32_t> OffsetsOf(CPicCommandList& list);
// The copies a preview keeps, command by command, as the list would write them.
Bytes StreamOfCopies(const PreviewCopies& copies);
// Offsets, count and framing; empty when they all hold, else what is wrong.
std::string DescribeBrokenInvariant(CPicCommandList& list);

struct CommandView {
  std::uint8_t opcode;
  Bytes arguments;
  std::int32_t nOffset;
  bool operator==(const CommandView&) const = default;
};
std::vector<CommandView> ViewCommands(CPicCommandList& list);
