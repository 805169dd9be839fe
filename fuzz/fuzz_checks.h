#pragma once
// Checks that stop the fuzzer with a message when the list disagrees with the
// plain model, and the scratch files the fuzzer loads and saves.

#include <cstdint>
#include <string>
#include <vector>

#include "model/pic_command_list.h"
#include "tests/model/reference_picture.h"

using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void FailCheck(const char* what, const char* file, int line);
#define FUZZ_CHECK(condition) ((condition) ? void() : FailCheck(#condition, __FILE__, __LINE__))

// Opcodes, arguments, offsets, count and framing of every command.
void CheckListMatches(CPicCommandList& list, const ReferencePicture& reference);

// Draws the list up to nLastCommand (all for -1): every pixel is a value
// 0-15 and every owner no command or a command of the list.
void CheckRenders(const CPicCommandList& list, int nLastCommand);

// A folder of its own, on a memory file system when there is one, since every
// save syncs its file to the disk.
const std::string& GetScratchFolder();
void WriteScratchFile(const std::string& path, const Bytes& bytes);
Bytes ReadScratchFile(const std::string& path);
