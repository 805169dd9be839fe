#include "model/pic_command_list.h"

#include <new>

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
  SettleOffsets();
  return LocateCommand(nIndex < 0 ? 0 : nIndex);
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
  if (m_pFinger && m_nFingerIndex <= nIndex) {
    pCommand = m_pFinger;
    nAt = m_nFingerIndex;
  }
  for (; nAt < nIndex; ++nAt) pCommand = pCommand->m_pNext;
  m_pFinger = pCommand;
  m_nFingerIndex = nIndex;
  return pCommand;
}

void CPicCommandList::SettleOffsets() {
  SettleOffsetsThrough(m_nCount - 1);
}

void CPicCommandList::SettleStaleOffsetsThrough(std::int32_t nIndex) {
  while (m_pStaleFrom && m_nStaleIndex <= nIndex) {
    m_pStaleFrom->m_nOffset = m_nStaleOffset;
    m_nStaleOffset += 1 + m_pStaleFrom->m_nArgumentCount;
    m_pStaleFrom = m_pStaleFrom->m_pNext;
    ++m_nStaleIndex;
  }
}
