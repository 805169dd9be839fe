#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_size.h"
#include "model/walk_progress.h"
#include "platform/core/byte_file.h"
#include "platform/core/exceptions.h"
#include "platform/core/message_box.h"

namespace {

// Small chunks keep the framing loop tight; CFile buffers the file itself.
constexpr UINT CHUNK_SIZE = 16 * 1024;

// The position of the first opcode byte from nFrom on, or nEnd when there is
// none. Eight bytes are tested at a time, so up to seven past nEnd are read.
UINT FindOpcodeByte(const BYTE* pBytes, UINT nFrom, UINT nEnd) {
  constexpr std::uint64_t LOW_NIBBLES = 0x0F0F0F0F0F0F0F0Full;
  constexpr std::uint64_t ONES = 0x0101010101010101ull;
  constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ull;
  for (UINT i = nFrom; i < nEnd; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, pBytes + i, sizeof word);
    // A byte of 0xF0 or more turns into a zero byte here; the lowest zero byte is found exactly.
    const std::uint64_t notOpcode = ~(word | LOW_NIBBLES);
    const std::uint64_t zeroBytes = (notOpcode - ONES) & ~notOpcode & HIGH_BITS;
    if (zeroBytes != 0) {
      const int nBit = std::endian::native == std::endian::little ? std::countr_zero(zeroBytes)
                                                                  : std::countl_zero(zeroBytes);
      return std::min(nEnd, i + static_cast<UINT>(nBit / 8));
    }
  }
  return nEnd;
}

}  // namespace

bool CPicCommandList::LoadFromFile(std::string path, LoadRefusal* pRefusal) {
  // Emptied before the open, so that every failed load leaves an empty list.
  Clear();
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive)) {
    if (pRefusal) *pRefusal = {true, {}, 0};
    return false;
  }
  // The padding lets the search read ahead and short runs be copied with a fixed length.
  BYTE chunk[CHUNK_SIZE + CPicCommand::INLINE_CAPACITY] = {};
  CPicCommand* pCurrent = nullptr;
  for (UINT nRead; (nRead = file.Read(chunk, CHUNK_SIZE)) != 0;) {
    // The file may have grown since it was opened.
    if (!FitsInPicture(m_nByteSize, nRead)) AfxThrowFileException(CFileException::genericException, EFBIG, path);
    for (UINT i = 0; i < nRead;) {
      if (chunk[i] >= OP_FIRST) {
        pCurrent = AppendCommand(chunk[i++]);
        continue;
      }
      if (!pCurrent) {
        if (pRefusal) *pRefusal = {false, {}, chunk[i]};
        file.Close();
        return false;
      }
      // A run of argument bytes joins the current command at once.
      const UINT nEnd = FindOpcodeByte(chunk, i, nRead);
      AppendArguments(*pCurrent, chunk + i, static_cast<std::int32_t>(nEnd - i));
      i = nEnd;
    }
  }
  file.Close();
  return true;
}

bool CPicCommandList::SaveToFile(std::string path, CWalkProgress* pProgress) {
  CFile file;
  if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
    AfxMessageBox("Unable to open file for writing", MB_OK);
    return false;
  }
  // Commands are gathered into small chunks; a command too long for one goes
  // on its own. The padding lets short commands be copied with a fixed length.
  BYTE chunk[CHUNK_SIZE + CPicCommand::INLINE_CAPACITY];
  UINT nUsed = 0;
  // The walk passes every command in order, so it brings each offset and the
  // lookup index up to date on its way.
  std::int32_t nIndex = 0;
  std::int32_t nOffset = 0;
  for (CPicCommand* pCommand = m_pFirst; pCommand; pCommand = pCommand->m_pNext, ++nIndex) {
    const std::size_t nSize = 1 + static_cast<std::size_t>(pCommand->GetArgumentCount());
    pCommand->m_nOffset = nOffset;
    nOffset += static_cast<std::int32_t>(nSize);
    NoteWalkedTo(pCommand, nIndex);
    if (pProgress && nIndex % CWalkProgress::REPORT_INTERVAL == 0) pProgress->OnWalked(nIndex);
    if (nUsed + nSize > CHUNK_SIZE) {
      file.Write(chunk, nUsed);
      nUsed = 0;
    }
    if (nSize > CHUNK_SIZE) {
      const BYTE opcode = pCommand->GetOpcode();
      file.Write(&opcode, 1);
      file.Write(pCommand->GetArguments().data(), static_cast<UINT>(nSize - 1));
      continue;
    }
    pCommand->CopyBytesTo(chunk + nUsed);
    nUsed += static_cast<UINT>(nSize);
  }
  if (nUsed > 0) file.Write(chunk, nUsed);
  m_pStaleFrom = nullptr;
  file.Close();
  return true;
}
