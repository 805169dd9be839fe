#include "document/command_text.h"

#include <cstdio>

#include "model/opcodes.h"
#include "model/pic_command.h"

namespace {

constexpr const char* REPEATABLE_TEXT =
    "To repeat the selected command, fill out the information to the right of the command list box "
    "and click Repeat.";
constexpr const char* NO_COORDINATES_TEXT =
    "Commands that do not have x and y coordinates cannot be repeated.";
constexpr const char* PEN_PLOT_TEXT = "Repeating has not yet been implemented for pen plotting.";
constexpr const char* END_PICTURE_TEXT = "The end picture command may not be repeated.";

void AppendFormatted(std::string& text, const char* format, unsigned value) {
  char buffer[16];
  const int nLength = std::snprintf(buffer, sizeof buffer, format, value);
  text.append(buffer, static_cast<std::size_t>(nLength));
}

}  // namespace

const char* GetOpcodeName(std::uint8_t opcode) {
  switch (opcode) {
    case OP_CHANGE_PICTURE_COLOR: return "Change picture draw color";
    case OP_DISABLE_PICTURE: return "Disable picture drawing";
    case OP_CHANGE_PRIORITY_COLOR: return "Change priority draw color";
    case OP_DISABLE_PRIORITY: return "Disable priority drawing";
    case OP_DRAW_Y_CORNER: return "Draw Y Corner";
    case OP_DRAW_X_CORNER: return "Draw X Corner";
    case OP_DRAW_ABSOLUTE_LINE: return "Draw absolute line";
    case OP_DRAW_RELATIVE_LINE: return "Draw relative line";
    case OP_FILL: return "Fill";
    case OP_CHANGE_PEN_STYLE: return "Change pen style";
    case OP_PEN_PLOT: return "Pen plot";
    case OP_END_PICTURE: return "End picture";
    default: return "Unused op code";
  }
}

std::string FormatCommandLine(const CPicCommand& command) {
  std::string line;
  AppendFormatted(line, "%u. ", static_cast<unsigned>(command.GetOffset()));
  line += GetOpcodeName(command.GetOpcode());
  return line;
}

std::string FormatHexCode(const CPicCommand& command) {
  std::string code;
  AppendFormatted(code, "%X", command.GetOpcode());
  for (const std::uint8_t value : command.GetArguments()) {
    AppendFormatted(code, value >= 0x10 ? " %X" : " 0%X", value);
  }
  return code;
}

RepeatGuidance GetRepeatGuidance(std::uint8_t opcode) {
  switch (opcode) {
    case OP_CHANGE_PICTURE_COLOR:
    case OP_DISABLE_PICTURE:
    case OP_CHANGE_PRIORITY_COLOR:
    case OP_DISABLE_PRIORITY:
    case OP_CHANGE_PEN_STYLE:
      return {NO_COORDINATES_TEXT, false};
    case OP_PEN_PLOT:
      return {PEN_PLOT_TEXT, false};
    case OP_END_PICTURE:
      return {END_PICTURE_TEXT, false};
    default:
      // The drawing commands, and 0xFB-0xFE, which the repetition engine refuses itself.
      return {REPEATABLE_TEXT, true};
  }
}
