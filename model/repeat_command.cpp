#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/repetition_rules.h"

inline CPicCommand* CPicCommandList::MakeCopy(const CPicCommand& source) {
  void* pRoom = m_arena.Allocate();
  try {
    return new (pRoom) CPicCommand(CPicCommand::ShapeOnly{}, source);
  } catch (...) {
    m_arena.Release(pRoom);
    throw;
  }
}

inline void CPicCommandList::DropCopy(CPicCommand* pCopy) {
  pCopy->~CPicCommand();
  m_arena.Release(pCopy);
}

inline void CPicCommandList::InsertCommand(CPicCommand* pCommand, std::int32_t nInsertIndex,
                                           CPicCommand* pKnownBefore) {
  if (nInsertIndex == 0) {
    pCommand->m_nOffset = 0;
    pCommand->m_pNext = m_pFirst;
    m_pFirst = pCommand;
    if (!m_pLast) m_pLast = pCommand;
  } else {
    CPicCommand* pBefore = pKnownBefore ? pKnownBefore : LocateCommand(nInsertIndex - 1);
    // Only the stretch up to the new command's predecessor needs true offsets now.
    SettleOffsetsThrough(nInsertIndex - 1);
    pCommand->m_nOffset = pBefore->m_nOffset + 1 + pBefore->m_nArgumentCount;
    pCommand->m_pNext = pBefore->m_pNext;
    pBefore->m_pNext = pCommand;
    if (pBefore == m_pLast) m_pLast = pCommand;
  }
  // Every offset behind the new command is now out of date, those already
  // stale included; one walk settles them when they are next needed.
  m_pStaleFrom = pCommand->m_pNext;
  m_nStaleIndex = nInsertIndex + 1;
  m_nStaleOffset = pCommand->m_nOffset + 1 + pCommand->m_nArgumentCount;
  if (m_pFinger && m_nFingerIndex >= nInsertIndex) ++m_nFingerIndex;
  TruncateLookupIndex(nInsertIndex);
  ++m_nCount;
  m_nByteSize += 1 + pCommand->m_nArgumentCount;
}

bool CPicCommandList::RepeatCommand(std::int32_t nSourceIndex, std::int32_t nInsertIndex, std::int32_t nXOffset,
                                    std::int32_t nYOffset, std::int32_t nMinX, std::int32_t nMaxX,
                                    std::int32_t nMinY, std::int32_t nMaxY) {
  // Callers are not meant to break these, but a broken one must never reach
  // memory outside the list.
  if (nSourceIndex < 0 || nSourceIndex >= m_nCount || nInsertIndex < 0 || nInsertIndex > m_nCount) return false;
  CPicCommand& source = *LocateCommand(nSourceIndex);
  const RepeatShift shift = {nXOffset, nYOffset, nMinX, nMaxX, nMinY, nMaxY};
  if (!MayCopyCommand(source.GetOpcode(), source.GetArgumentCount(), m_nByteSize, shift)) return false;
  // The copy's bytes are the source's, moved as they are written into it; the
  // source is never written to.
  CPicCommand* pCopy = MakeCopy(source);
  if (!ShiftAndTestPoints(source.GetOpcode(), source.GetArguments(), pCopy->GetArguments(), shift)) {
    DropCopy(pCopy);
    return false;
  }
  // The dialog inserts each copy behind its source, which is then known already.
  InsertCommand(pCopy, nInsertIndex, nInsertIndex == nSourceIndex + 1 ? &source : nullptr);
  return true;
}
