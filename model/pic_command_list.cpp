#include "model/pic_command_list.h"

#include <algorithm>
#include <new>

#include "model/pen_style.h"

CPicCommandList::CPicCommandList() = default;

CPicCommandList::~CPicCommandList() {
  Clear();
}

void CPicCommandList::Clear() {
  CPicCommand* pCommand = m_pFirst;
  while (pCommand) {
    CPicCommand* pNext = pCommand->m_pNext;
    pCommand->~CPicCommand();
    pCommand = pNext;
  }
  m_arena.ReleaseAll();
  m_pFirst = m_pLast = m_pCursor = nullptr;
  m_nCount = 0;
  m_nByteSize = 0;
  m_pFinger = nullptr;
  m_nFingerIndex = 0;
  m_lookup.clear();
  m_lookupPens.clear();
  m_pStaleFrom = nullptr;
}

void CPicCommandList::RewindCursor() {
  SettleOffsets();
  m_pCursor = m_pFirst;
}

const CPicCommand* CPicCommandList::NextCommand() {
  if (!m_pCursor) return nullptr;
  SettleOffsets();
  const CPicCommand* pCommand = m_pCursor;
  m_pCursor = m_pCursor->m_pNext;
  return pCommand;
}

const CPicCommand* CPicCommandList::GetCommandAt(std::int32_t nIndex) {
  if (m_nCount == 0 || nIndex >= m_nCount) return nullptr;
  if (nIndex < 0) nIndex = 0;
  SettleOffsetsThrough(nIndex);
  return LocateCommand(nIndex);
}

std::int32_t CPicCommandList::GetCommandCount() const {
  return m_nCount;
}

std::int64_t CPicCommandList::GetByteSize() const {
  return m_nByteSize;
}

CPicCommand* CPicCommandList::WalkToCommand(std::int32_t nIndex) {
  if (nIndex == m_nCount - 1) return m_pLast;
  CPicCommand* pCommand = m_pFirst;
  std::int32_t nAt = 0;
  const std::size_t nEntries = std::min(m_lookup.size(), static_cast<std::size_t>(nIndex / LOOKUP_STRIDE));
  if (nEntries > 0) {
    pCommand = m_lookup[nEntries - 1];
    nAt = static_cast<std::int32_t>(nEntries) * LOOKUP_STRIDE;
  }
  if (m_pFinger && m_nFingerIndex <= nIndex && m_nFingerIndex > nAt) {
    pCommand = m_pFinger;
    nAt = m_nFingerIndex;
  }
  while (nAt < nIndex) {
    pCommand = pCommand->m_pNext;
    NoteWalkedTo(pCommand, ++nAt);
  }
  m_pFinger = pCommand;
  m_nFingerIndex = nIndex;
  return pCommand;
}

void CPicCommandList::ExtendLookupIndex(CPicCommand* pCommand) {
  try {
    m_lookup.push_back(pCommand);
  } catch (const std::bad_alloc&) {
    // The index only shortens walks: without room it stays as long as it is.
  }
}

std::uint8_t CPicCommandList::GetPenAt(std::int32_t nIndex) {
  const std::size_t nKnown = std::min(m_lookupPens.size(), static_cast<std::size_t>(nIndex / LOOKUP_STRIDE));
  CPicCommand* pCommand = nKnown > 0 ? m_lookup[nKnown - 1] : m_pFirst;
  std::uint8_t pen = nKnown > 0 ? m_lookupPens[nKnown - 1] : SOLID_PEN;
  for (auto nAt = static_cast<std::int32_t>(nKnown) * LOOKUP_STRIDE; nAt < nIndex;) {
    pen = PenAfter(pen, pCommand->m_opcode, pCommand->GetArguments());
    pCommand = pCommand->m_pNext;
    if (++nAt % LOOKUP_STRIDE == 0) NotePenAt(pCommand, nAt, pen);
  }
  return pen;
}

void CPicCommandList::NotePenAt(CPicCommand* pCommand, std::int32_t nIndex, std::uint8_t pen) {
  NoteWalkedTo(pCommand, nIndex);
  const auto nEntry = static_cast<std::size_t>(nIndex / LOOKUP_STRIDE);
  if (nEntry != m_lookupPens.size() + 1 || nEntry > m_lookup.size()) return;
  try {
    m_lookupPens.push_back(pen);
  } catch (const std::bad_alloc&) {
    // As the index itself: without room the pens stay as far as they are known.
  }
}

void CPicCommandList::SettleOffsets() {
  SettleOffsetsThrough(m_nCount - 1);
}

void CPicCommandList::SettleStaleOffsetsThrough(std::int32_t nIndex) {
  while (m_pStaleFrom && m_nStaleIndex <= nIndex) {
    m_pStaleFrom->m_nOffset = m_nStaleOffset;
    NoteWalkedTo(m_pStaleFrom, m_nStaleIndex);
    m_nStaleOffset += 1 + m_pStaleFrom->m_nArgumentCount;
    m_pStaleFrom = m_pStaleFrom->m_pNext;
    ++m_nStaleIndex;
  }
}

bool CPicCommandList::RemoveCommands(std::int32_t nIndex, std::int32_t nCount) {
  if (nIndex < 0 || nCount < 0 || nIndex > m_nCount || nCount > m_nCount - nIndex) return false;
  if (nCount == 0) return true;
  CPicCommand* pBefore = nIndex == 0 ? nullptr : LocateCommand(nIndex - 1);
  // Offsets already stale in front of the stretch stay described as they are;
  // otherwise the predecessor's offset is true and the rest follow from it.
  const bool bStaleInFront = m_pStaleFrom && m_nStaleIndex < nIndex;
  const std::int32_t nOffsetBehind = pBefore ? pBefore->m_nOffset + 1 + pBefore->m_nArgumentCount : 0;
  TruncateLookupIndex(nIndex);
  m_nByteSize -= DestroyCommandsAfter(pBefore, nCount);
  m_nCount -= nCount;
  CPicCommand* pBehind = pBefore ? pBefore->m_pNext : m_pFirst;
  if (!pBehind) m_pLast = pBefore;
  if (!bStaleInFront) {
    m_pStaleFrom = pBehind;
    m_nStaleIndex = nIndex;
    m_nStaleOffset = nOffsetBehind;
  }
  if (m_pFinger && m_nFingerIndex >= nIndex) {
    m_pFinger = pBefore;
    m_nFingerIndex = nIndex - 1;
  }
  return true;
}

std::int64_t CPicCommandList::DestroyCommandsAfter(CPicCommand* pBefore, std::int32_t nCount) {
  CPicCommand*& pLink = pBefore ? pBefore->m_pNext : m_pFirst;
  CPicCommand* pCommand = pLink;
  std::int64_t nBytes = 0;
  for (std::int32_t i = 0; i < nCount; ++i) {
    CPicCommand* pNext = pCommand->m_pNext;
    nBytes += 1 + pCommand->m_nArgumentCount;
    if (m_pCursor == pCommand) m_pCursor = pNext;
    pCommand->~CPicCommand();
    m_arena.Release(pCommand);
    pCommand = pNext;
  }
  pLink = pCommand;
  return nBytes;
}
