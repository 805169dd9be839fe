#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_size.h"
#include "model/repetition_rules.h"

bool CPicCommandList::RepeatCommand(std::int32_t nSourceIndex, std::int32_t nInsertIndex, std::int32_t nXOffset,
                                    std::int32_t nYOffset, std::int32_t nMinX, std::int32_t nMaxX,
                                    std::int32_t nMinY, std::int32_t nMaxY) {
  // Callers are not meant to break these, but a broken one must never reach
  // memory outside the list or put an opcode-valued byte into a copy.
  if (nSourceIndex < 0 || nSourceIndex >= m_nCount || nInsertIndex < 0 || nInsertIndex > m_nCount) return false;
  if (nMaxX > PICTURE_MAX_X || nMaxY > PICTURE_MAX_Y) return false;
  const CPicCommand& source = *LocateCommand(nSourceIndex);
  if (!IsRepeatableOpcode(source.GetOpcode()) ||
      !AcceptsArgumentCount(source.GetOpcode(), source.GetArgumentCount())) {
    return false;
  }
  if (!FitsInPicture(m_nByteSize, 1 + static_cast<std::int64_t>(source.GetArgumentCount()))) return false;
  CPicCommand* pCopy = MakeCopy(source);
  if (!ShiftAndTestPoints(pCopy->GetOpcode(), pCopy->GetArguments(), {nXOffset, nYOffset, nMinX, nMaxX, nMinY, nMaxY})) {
    DropCopy(pCopy);
    return false;
  }
  InsertCommand(pCopy, nInsertIndex);
  return true;
}
