#pragma once
// The open picture: its commands in stream order. It reads and writes the
// picture file and inserts shifted copies of drawing commands.

#include <cstdint>
#include <string>

#include "model/pic_command.h"

class CPicCommandList {
public:
  CPicCommandList();
  CPicCommandList(const CPicCommandList&) = delete;
  CPicCommandList& operator=(const CPicCommandList&) = delete;
  virtual ~CPicCommandList();

  void Clear();

  // True when the file was opened and framed to its end (an empty file too);
  // false when it cannot be opened or begins with an argument byte. The old
  // contents are gone either way. Raises CFileException or CMemoryException.
  bool LoadFromFile(std::string path);
  // Replaces the file with every command of the list. False, after the message
  // box "Unable to open file for writing", when it cannot be written.
  bool SaveToFile(std::string path);

  void RewindCursor();
  // The command at the read cursor, which moves on; nullptr past the end.
  const CPicCommand* NextCommand();
  // Index 0 or less gives the first command; nullptr at or beyond the count.
  const CPicCommand* GetCommandAt(std::int32_t nIndex);
  std::int32_t GetCommandCount() const;

  // Inserts at nInsertIndex a copy of the command at nSourceIndex, every point
  // moved by the offsets (modulo 256) and tested against the inclusive
  // rectangle. False, with the list unchanged, when the copy is refused.
  bool RepeatCommand(std::int32_t nSourceIndex, std::int32_t nInsertIndex, std::int32_t nXOffset,
                     std::int32_t nYOffset, std::int32_t nMinX, std::int32_t nMaxX, std::int32_t nMinY,
                     std::int32_t nMaxY);
};
