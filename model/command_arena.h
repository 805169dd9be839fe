#pragma once
// Storage for the commands of one list, handed out in blocks so that a
// picture of a million commands costs no more than the commands themselves.
// The arena only holds memory; the list constructs and destroys the commands.

#include <cstddef>
#include <vector>

class CCommandArena {
public:
  explicit CCommandArena(std::size_t nSlotSize);
  CCommandArena(const CCommandArena&) = delete;
  CCommandArena& operator=(const CCommandArena&) = delete;
  ~CCommandArena();

  // Room for one command, given-back room first; raises CMemoryException.
  void* Allocate() {
    if (m_pFree) {
      void* pRoom = m_pFree;
      m_pFree = static_cast<FreeSlot*>(pRoom)->pNext;
      return pRoom;
    }
    if (m_nUsedInBlock == m_nSlotsInBlock) MoveToNextBlock();
    return m_pBlock + m_nSlotSize * m_nUsedInBlock++;
  }
  // Gives back the room of one command, which the next Allocate hands out again.
  void Release(void* pRoom) {
    auto* pSlot = static_cast<FreeSlot*>(pRoom);
    pSlot->pNext = m_pFree;
    m_pFree = pSlot;
  }
  // Gives back all room. Blocks up to a modest total are kept for the next
  // picture, as a cleared vector keeps its capacity.
  void ReleaseAll();

private:
  // Given-back room holds the link to the next given-back room.
  struct FreeSlot {
    FreeSlot* pNext;
  };
  struct Block {
    std::byte* pStorage;
    std::size_t nSlots;
  };
  void MoveToNextBlock();

  std::size_t m_nSlotSize;
  std::vector<Block> m_blocks;
  std::size_t m_nBlocksInUse = 0;
  std::byte* m_pBlock = nullptr;  // the last block in use
  std::size_t m_nSlotsInBlock = 0;
  std::size_t m_nUsedInBlock = 0;
  FreeSlot* m_pFree = nullptr;
};
