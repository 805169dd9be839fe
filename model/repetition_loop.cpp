#include "model/repetition_loop.h"

#include "model/pic_command_list.h"

namespace {

// Each copy is made from the one before and inserted directly behind it.
class CListCopies {
public:
  CListCopies(CPicCommandList& list, std::int32_t nSourceIndex)
      : m_list(list), m_nSourceIndex(nSourceIndex), m_nInsertIndex(nSourceIndex + 1) {}

  bool AddNextCopy(const RepeatShift& shift) {
    if (!m_list.RepeatCommand(m_nSourceIndex, m_nInsertIndex, shift.nXOffset, shift.nYOffset, shift.nMinX,
                              shift.nMaxX, shift.nMinY, shift.nMaxY)) {
      return false;
    }
    m_nSourceIndex = m_nInsertIndex++;
    return true;
  }
  std::int64_t GetByteSize() const { return m_list.GetByteSize(); }

private:
  CPicCommandList& m_list;
  std::int32_t m_nSourceIndex;
  std::int32_t m_nInsertIndex;
};

}  // namespace

RepetitionEnd RepeatInSequence(CPicCommandList& list, std::int32_t nSourceIndex, const RepeatShift& shift,
                               std::int32_t nMaxCopies, CRepetitionProgress* pProgress, std::int32_t& nCount) {
  CListCopies copies(list, nSourceIndex);
  return MakeCopiesInSequence(copies, shift, nMaxCopies, pProgress, nCount);
}
