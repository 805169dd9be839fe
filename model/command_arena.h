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

  // Room for one command; raises CMemoryException.
  void* Allocate() {
    if (m_nUsedInLast == m_nSlotsInLast) AddBlock();
    return static_cast<std::byte*>(m_blocks.back()) + m_nSlotSize * m_nUsedInLast++;
  }
  // Gives back the room that the latest Allocate handed out.
  void ReleaseLast();
  void ReleaseAll();

private:
  void AddBlock();

  std::size_t m_nSlotSize;
  std::vector<void*> m_blocks;
  std::size_t m_nSlotsInLast = 0;
  std::size_t m_nUsedInLast = 0;
};
