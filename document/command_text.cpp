#include "document/command_text.h"

#include <cstdio>
#include <cstring>

#include "model/opcodes.h"
#include "model/pic_command.h"
#include "model/run_plan.h"

namespace {

constexpr const char* RUN_SEPARATOR = " | ";
constexpr const char* RUN_CUT = " | …";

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
  CPicCommand command;
  command.SetOpcode(opcode);
  return GetCommandGuidance(PlanCommands(command, 1, SOLID_PEN)->verdict);
}

std::string FormatRunHexCode(const CPicCommand& first, std::int32_t nLength) {
  std::string code;
  const CPicCommand* pCommand = &first;
  for (std::int32_t i = 0; i < nLength && pCommand != nullptr; ++i, pCommand = pCommand->GetNext()) {
    const std::string command = FormatHexCode(*pCommand);
    if (i > 0 && code.size() + std::strlen(RUN_SEPARATOR) + command.size() > RUN_HEX_CODE_LENGTH) return code + RUN_CUT;
    if (i > 0) code += RUN_SEPARATOR;
    code += command;
  }
  return code;
}
