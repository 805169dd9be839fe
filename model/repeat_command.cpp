#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/run_copy_rule.h"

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

void CPicCommandList::DropChain(CPicCommand* pFirst) {
  while (pFirst) {
    CPicCommand* pNext = pFirst->m_pNext;
    DropCopy(pFirst);
    pFirst = pNext;
  }
}

inline void CPicCommandList::InsertChain(CPicCommand* pFirst, CPicCommand* pLast, std::int32_t nCommands,
                                         std::int64_t nBytes, std::int32_t nInsertIndex, CPicCommand* pKnownBefore) {
  std::int32_t nOffset = 0;
  if (nInsertIndex == 0) {
    pLast->m_pNext = m_pFirst;
    m_pFirst = pFirst;
    if (!m_pLast) m_pLast = pLast;
  } else {
    CPicCommand* pBefore = pKnownBefore ? pKnownBefore : LocateCommand(nInsertIndex - 1);
    // Only the stretch up to the new commands' predecessor needs true offsets now.
    SettleOffsetsThrough(nInsertIndex - 1);
    nOffset = pBefore->m_nOffset + 1 + pBefore->m_nArgumentCount;
    pLast->m_pNext = pBefore->m_pNext;
    pBefore->m_pNext = pFirst;
    if (pBefore == m_pLast) m_pLast = pLast;
  }
  // Every offset from the new commands on is now out of date, those already
  // stale included; one walk settles them when they are next needed.
  m_pStaleFrom = pFirst;
  m_nStaleIndex = nInsertIndex;
  m_nStaleOffset = nOffset;
  if (m_pFinger && m_nFingerIndex >= nInsertIndex) m_nFingerIndex += nCommands;
  TruncateLookupIndex(nInsertIndex);
  m_nCount += nCommands;
  m_nByteSize += nBytes;
}

bool CPicCommandList::RepeatCommand(std::int32_t nSourceIndex, std::int32_t nInsertIndex, std::int32_t nXOffset,
                                    std::int32_t nYOffset, std::int32_t nMinX, std::int32_t nMaxX,
                                    std::int32_t nMinY, std::int32_t nMaxY) {
  // Callers are not meant to break these, but a broken one must never reach
  // memory outside the list.
  if (nSourceIndex < 0 || nSourceIndex >= m_nCount || nInsertIndex < 0 || nInsertIndex > m_nCount) return false;
  CPicCommand& source = *LocateCommand(nSourceIndex);
  // A pen plot needs the pen in effect at it, which only a run's plan knows.
  if (!IsRepeatableOpcode(source.GetOpcode())) return false;
  const DrawingCommandRun run(source.GetOpcode(), source.GetArgumentCount());
  const RepeatShift shift = {nXOffset, nYOffset, nMinX, nMaxX, nMinY, nMaxY};
  // The copy's bytes are the source's, moved as they are written into it; the
  // source is never written to.
  CPicCommand* pCopy = nullptr;
  const bool bMade = MakeRunCopy(run.GetShape(), m_nByteSize, shift, [&](const RunCommandShape&) {
    pCopy = MakeCopy(source);
    return std::optional<CommandCopyRoom>({source.GetArguments(), pCopy->GetArguments()});
  });
  if (!bMade) {
    if (pCopy) DropCopy(pCopy);
    return false;
  }
  // The dialog inserts each copy behind its source, which is then known already.
  InsertChain(pCopy, pCopy, 1, 1 + pCopy->m_nArgumentCount, nInsertIndex,
              nInsertIndex == nSourceIndex + 1 ? &source : nullptr);
  return true;
}

bool CPicCommandList::RepeatRun(std::int32_t nSourceIndex, const RunPlan& plan, const RepeatShift& shift) {
  const std::int32_t nLength = plan.GetLength();
  if (nSourceIndex < 0 || nLength < 1 || nLength > m_nCount - nSourceIndex) return false;
  CPicCommand* pSource = nullptr;
  CPicCommand* pFirstCopy = nullptr;
  CPicCommand* pLastCopy = nullptr;
  CPicCommand* pLastSource = nullptr;
  // Each command's copy joins the chain before its points are tested, so
  // that a refusal or a failed allocation drops every copy made so far.
  const auto roomOf = [&](const RunCommandShape& shape) -> std::optional<CommandCopyRoom> {
    if (pSource == nullptr) pSource = LocateCommand(nSourceIndex);
    if (pSource->m_opcode != shape.opcode || pSource->m_nArgumentCount != shape.nArgumentCount) return std::nullopt;
    CPicCommand* pCopy = MakeCopy(*pSource);
    (pLastCopy ? pLastCopy->m_pNext : pFirstCopy) = pCopy;
    pLastCopy = pCopy;
    pLastSource = pSource;
    pSource = pSource->m_pNext;
    return CommandCopyRoom{pLastSource->GetArguments(), pCopy->GetArguments()};
  };
  bool bMade = false;
  try {
    bMade = MakeRunCopy(CopyShapeOf(plan), m_nByteSize, shift, roomOf);
  } catch (...) {
    DropChain(pFirstCopy);
    throw;
  }
  if (!bMade) {
    DropChain(pFirstCopy);
    return false;
  }
  InsertChain(pFirstCopy, pLastCopy, nLength, plan.GetBytesPerCopy(), nSourceIndex + nLength, pLastSource);
  // The next copy of a request is made from this one.
  m_pFinger = pFirstCopy;
  m_nFingerIndex = nSourceIndex + nLength;
  return true;
}

bool CPicCommandList::InsertCommands(std::int32_t nIndex, std::span<const std::uint8_t> stream) {
  if (nIndex < 0 || nIndex > m_nCount) return false;
  if (stream.empty()) return true;
  const auto nBytes = static_cast<std::int64_t>(stream.size());
  if (stream[0] < OP_FIRST || !FitsInPicture(m_nByteSize, nBytes)) return false;
  CPicCommand* pFirst = nullptr;
  CPicCommand* pLast = nullptr;
  std::int32_t nCommands = 0;
  try {
    for (const std::uint8_t byte : stream) {
      if (byte < OP_FIRST) {
        pLast->AddArgument(byte);
        continue;
      }
      CPicCommand* pCommand = new (m_arena.Allocate()) CPicCommand;
      pCommand->m_opcode = byte;
      (pLast ? pLast->m_pNext : pFirst) = pCommand;
      pLast = pCommand;
      ++nCommands;
    }
  } catch (...) {
    DropChain(pFirst);
    throw;
  }
  InsertChain(pFirst, pLast, nCommands, nBytes, nIndex, nullptr);
  return true;
}
