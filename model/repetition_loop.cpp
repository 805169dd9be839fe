#include "model/repetition_loop.h"

#include <algorithm>

#include "model/pic_command_list.h"

RepetitionEnd RepeatInSequence(CPicCommandList& list, std::int32_t nSourceIndex, const RepeatShift& shift,
                               std::int32_t nMaxCopies, CRepetitionProgress* pProgress, std::int32_t& nCount) {
  nCount = 0;
  std::int32_t nInsertIndex = nSourceIndex + 1;
  while (nCount < nMaxCopies) {
    // The inner loop runs to the next report without a test of its own, so
    // following the progress costs the copies nothing.
    const std::int32_t nStop =
        pProgress ? std::min(nMaxCopies, nCount + CRepetitionProgress::REPORT_INTERVAL) : nMaxCopies;
    for (; nCount < nStop; ++nCount) {
      if (!list.RepeatCommand(nSourceIndex, nInsertIndex, shift.nXOffset, shift.nYOffset, shift.nMinX, shift.nMaxX,
                              shift.nMinY, shift.nMaxY)) {
        return RepetitionEnd::Refused;
      }
      nSourceIndex = nInsertIndex;
      ++nInsertIndex;
    }
    if (pProgress && nCount < nMaxCopies && !pProgress->Continue(nCount, list.GetByteSize())) {
      return RepetitionEnd::Stopped;
    }
  }
  return RepetitionEnd::Maximum;
}
