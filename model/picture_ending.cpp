/*
 * Finds whether a picture has an end command and, if not, how many argument bytes its last command
 * lacks. One walk along the links carries the pen forward, because the pen decides the group size
 * of a pen plot. The walk reads no offsets, so stale ones do not matter.
 */
#include "model/picture_ending.h"

#include "model/opcodes.h"
#include "model/pen_style.h"
#include "model/pic_command_list.h"

namespace {

// The bytes that complete the last group of nCount arguments read in groups of nGroup.
std::int32_t MissingFromGroups(std::int32_t nCount, std::int32_t nGroup) {
  // Without arguments a whole group is missing, which the remainder alone would report as 0.
  if (nCount == 0) return nGroup;
  const std::int32_t nLeft = nCount % nGroup;
  return nLeft == 0 ? 0 : nGroup - nLeft;
}

}  // namespace

std::int32_t CountMissingArgumentBytes(std::uint8_t opcode, std::int32_t nCount, std::uint8_t pen) {
  switch (opcode) {
    case OP_CHANGE_PICTURE_COLOR:
    case OP_CHANGE_PRIORITY_COLOR:
    case OP_CHANGE_PEN_STYLE:
      return nCount == 0 ? 1 : 0;
    case OP_DRAW_Y_CORNER:
    case OP_DRAW_X_CORNER:
    case OP_DRAW_RELATIVE_LINE:
      // After the first point every byte is a whole step or coordinate.
      return nCount < 2 ? 2 - nCount : 0;
    case OP_DRAW_ABSOLUTE_LINE:
    case OP_FILL:
      return MissingFromGroups(nCount, 2);
    // Four arguments are complete for two-byte points but lack 2 for three-byte ones.
    case OP_PEN_PLOT:
      return MissingFromGroups(nCount, PenPlotPointSize(pen));
    default:
      return 0;
  }
}

PictureEnding ExaminePictureEnding(const CPicCommandList& list) {
  PictureEnding ending;
  const CPicCommand* pLast = nullptr;
  std::uint8_t pen = SOLID_PEN;
  std::uint8_t penBeforeLast = 0;
  for (const CPicCommand* pCommand = list.GetFirstCommand(); pCommand; pCommand = pCommand->GetNext()) {
    if (pCommand->GetOpcode() == OP_END_PICTURE) ending.bHasEnd = true;
    ++ending.nLastCommand;
    pLast = pCommand;
    // Saved before the update, so the last command is measured with the pen in effect when it
    // starts.
    penBeforeLast = pen;
    pen = PenAfter(pen, pCommand->GetOpcode(), pCommand->GetArguments());
  }
  ending.bEmpty = pLast == nullptr;
  if (ending.bEmpty) return ending;
  ending.lastOpcode = pLast->GetOpcode();
  if (!ending.bHasEnd) {
    ending.nMissingBytes = CountMissingArgumentBytes(ending.lastOpcode, pLast->GetArgumentCount(), penBeforeLast);
  }
  return ending;
}
