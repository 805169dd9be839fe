#include "model/repetition_loop.h"

#include "model/pic_command_list.h"

RepetitionEnd RepeatInSequence(CPicCommandList& list, std::int32_t nSourceIndex, const RepeatShift& shift,
                               std::int32_t nMaxCopies, CRepetitionProgress* pProgress, std::int32_t& nCount) {
  nCount = 0;
  std::int32_t nInsertIndex = nSourceIndex + 1;
  while (nCount < nMaxCopies) {
    if (!list.RepeatCommand(nSourceIndex, nInsertIndex, shift.nXOffset, shift.nYOffset, shift.nMinX, shift.nMaxX,
                            shift.nMinY, shift.nMaxY)) {
      return RepetitionEnd::Refused;
    }
    nSourceIndex = nInsertIndex;
    ++nInsertIndex;
    ++nCount;
    if (pProgress && (nCount & (CRepetitionProgress::REPORT_INTERVAL - 1)) == 0 &&
        !pProgress->Continue(nCount, list.GetByteSize())) {
      return RepetitionEnd::Stopped;
    }
  }
  return RepetitionEnd::Maximum;
}
