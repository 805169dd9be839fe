#pragma once
// The texts the main dialog shows for a command: its list line, its bytes in
// hexadecimal and the guidance on whether it can be repeated. No window needed.

#include <cstdint>
#include <string>

class CPicCommand;

// Display name of an opcode byte; 0xFB-0xFE share "Unused op code".
const char* GetOpcodeName(std::uint8_t opcode);

// "%u. " with the command's byte offset, then the display name of its opcode.
std::string FormatCommandLine(const CPicCommand& command);

// The opcode as "%X", then each argument byte as a blank and two hex digits.
std::string FormatHexCode(const CPicCommand& command);

struct RepeatGuidance {
  const char* text;  // goes into the Information field
  bool enableRepeatControls;
};

// One of four classes: repeatable, no coordinates, pen plot, end of picture.
RepeatGuidance GetRepeatGuidance(std::uint8_t opcode);

// What a rebuild of the list shows when no line is selected.
inline constexpr RepeatGuidance NO_SELECTION_GUIDANCE{
    "To repeat a command, you must first select the command you wish to repeat.", false};
