#include "model/command_arena.h"

#include <algorithm>
#include <new>

#include "system/exceptions.h"

namespace {

// Blocks grow from a size that suits a small picture to one that keeps the
// number of blocks of a huge one low.
constexpr std::size_t FIRST_BLOCK_SLOTS = 64;
constexpr std::size_t LARGEST_BLOCK_SLOTS = 16384;
constexpr std::size_t KEPT_BYTES = 64u << 20;

}  // namespace

CCommandArena::CCommandArena(std::size_t nSlotSize) : m_nSlotSize(std::max(nSlotSize, sizeof(FreeSlot))) {}

CCommandArena::~CCommandArena() {
  for (const Block& block : m_blocks) ::operator delete(block.pStorage);
}

void CCommandArena::ReleaseAll() {
  std::size_t nKept = 0;
  std::size_t nKeptBytes = 0;
  while (nKept < m_blocks.size() && nKeptBytes + m_blocks[nKept].nSlots * m_nSlotSize <= KEPT_BYTES) {
    nKeptBytes += m_blocks[nKept++].nSlots * m_nSlotSize;
  }
  for (std::size_t i = nKept; i < m_blocks.size(); ++i) ::operator delete(m_blocks[i].pStorage);
  m_blocks.resize(nKept);
  m_nBlocksInUse = 0;
  m_pBlock = nullptr;
  m_nSlotsInBlock = m_nUsedInBlock = 0;
  m_pFree = nullptr;
}

void CCommandArena::MoveToNextBlock() {
  if (m_nBlocksInUse == m_blocks.size()) {
    const std::size_t nSlots =
        m_blocks.empty() ? FIRST_BLOCK_SLOTS : std::min(m_blocks.back().nSlots * 2, LARGEST_BLOCK_SLOTS);
    try {
      m_blocks.reserve(m_blocks.size() + 1);
      m_blocks.push_back({static_cast<std::byte*>(::operator new(nSlots * m_nSlotSize)), nSlots});
    } catch (const std::bad_alloc&) {
      AfxThrowMemoryException();
    }
  }
  const Block& block = m_blocks[m_nBlocksInUse++];
  m_pBlock = block.pStorage;
  m_nSlotsInBlock = block.nSlots;
  m_nUsedInBlock = 0;
}
