#include "model/command_arena.h"

#include <algorithm>
#include <new>

#include "platform/exceptions.h"

namespace {

// Blocks grow from a size that suits a small picture to one that keeps the
// number of blocks of a huge one low.
constexpr std::size_t FIRST_BLOCK_SLOTS = 64;
constexpr std::size_t LARGEST_BLOCK_SLOTS = 16384;

}  // namespace

CCommandArena::CCommandArena(std::size_t nSlotSize) : m_nSlotSize(nSlotSize) {}

CCommandArena::~CCommandArena() {
  ReleaseAll();
}

void CCommandArena::ReleaseLast() {
  if (m_nUsedInLast > 0) --m_nUsedInLast;
}

void CCommandArena::ReleaseAll() {
  for (void* pBlock : m_blocks) ::operator delete(pBlock);
  m_blocks.clear();
  m_nSlotsInLast = m_nUsedInLast = 0;
}

void CCommandArena::AddBlock() {
  const std::size_t nSlots = m_blocks.empty() ? FIRST_BLOCK_SLOTS : std::min(m_nSlotsInLast * 2, LARGEST_BLOCK_SLOTS);
  try {
    m_blocks.reserve(m_blocks.size() + 1);
    m_blocks.push_back(::operator new(nSlots * m_nSlotSize));
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  m_nSlotsInLast = nSlots;
  m_nUsedInLast = 0;
}
