#pragma once
// The texts the main dialog shows for a command: its list line, its bytes in
// hexadecimal, those of a run of commands, and the guidance on whether it can
// be repeated. No window needed.

#include <cstddef>
#include <cstdint>
#include <string>

#include "document/repeat_guidance.h"

class CPicCommand;

// Display name of an opcode byte; 0xFB-0xFE share "Unused op code".
const char* GetOpcodeName(std::uint8_t opcode);

// "%u. " with the command's byte offset, then the display name of its opcode.
std::string FormatCommandLine(const CPicCommand& command);

// The opcode as "%X", then each argument byte as a blank and two hex digits.
std::string FormatHexCode(const CPicCommand& command);

// The guidance on a command of this opcode selected on its own: repeatable,
// no coordinates, or end of picture.
RepeatGuidance GetRepeatGuidance(std::uint8_t opcode);

// The run's commands from first on, "F0 04 | F8 0A 14"; the commands that
// would take the text past RUN_HEX_CODE_LENGTH characters are cut to " | …".
// The first command is always there in full.
constexpr std::size_t RUN_HEX_CODE_LENGTH = 240;
std::string FormatRunHexCode(const CPicCommand& first, std::int32_t nLength);
