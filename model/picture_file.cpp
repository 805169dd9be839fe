#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <thread>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_size.h"
#include "model/walk_progress.h"
#include "system/byte_file.h"
#include "system/exceptions.h"
#include "system/random_access_file.h"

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

bool CPicCommandList::FrameChunk(const BYTE* pPadded, UINT nCount, CPicCommand*& pCurrent) {
  for (UINT i = 0; i < nCount;) {
    if (pPadded[i] >= OP_FIRST) {
      pCurrent = AppendCommand(pPadded[i++]);
      continue;
    }
    if (!pCurrent) return false;
    // A run of argument bytes joins the current command at once.
    const UINT nEnd = FindOpcodeByte(pPadded, i, nCount);
    AppendArguments(*pCurrent, pPadded + i, static_cast<std::int32_t>(nEnd - i));
    i = nEnd;
  }
  return true;
}

bool CPicCommandList::LoadFromFile(std::string path, LoadRefusal* pRefusal, ContentFingerprint* pFingerprint) {
  // Emptied before the open, so that every failed load leaves an empty list.
  Clear();
  CFile file;
  CFileException error;
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareExclusive, &error)) {
    if (pRefusal) *pRefusal = {true, error.GetReason(), 0};
    return false;
  }
  // The padding lets the search read ahead and short runs be copied with a fixed length.
  BYTE chunk[CHUNK_SIZE + CPicCommand::INLINE_CAPACITY] = {};
  CPicCommand* pCurrent = nullptr;
  CFingerprintBuilder fingerprint;
  for (UINT nRead; (nRead = file.Read(chunk, CHUNK_SIZE)) != 0;) {
    // The file may have grown since it was opened.
    if (!FitsInPicture(m_nByteSize, nRead)) AfxThrowFileException(CFileException::genericException, EFBIG, path);
    if (pFingerprint) fingerprint.Add(std::span(chunk, nRead));
    if (!FrameChunk(chunk, nRead, pCurrent)) {
      // Framing fails only on the file's first byte.
      if (pRefusal) *pRefusal = {false, {}, chunk[0]};
      file.Close();
      return false;
    }
  }
  file.Close();
  if (pFingerprint) *pFingerprint = fingerprint.Finish();
  return true;
}

bool CPicCommandList::LoadFromBytes(std::span<const std::uint8_t> bytes) {
  Clear();
  if (!FitsInPicture(0, static_cast<std::int64_t>(bytes.size()))) return false;
  BYTE chunk[CHUNK_SIZE + CPicCommand::INLINE_CAPACITY] = {};
  CPicCommand* pCurrent = nullptr;
  while (!bytes.empty()) {
    const auto nPiece = static_cast<UINT>(std::min<std::size_t>(bytes.size(), CHUNK_SIZE));
    std::memcpy(chunk, bytes.data(), nPiece);
    if (!FrameChunk(chunk, nPiece, pCurrent)) return false;
    bytes = bytes.subspan(nPiece);
  }
  return true;
}

// Commands are gathered into small chunks; a command too long for one goes on
// its own. The padding lets short commands be copied with a fixed length.
template <typename Sink>
void CPicCommandList::WriteChunks(Sink&& sink) const {
  BYTE chunk[CHUNK_SIZE + CPicCommand::INLINE_CAPACITY];
  UINT nUsed = 0;
  for (const CPicCommand* pCommand = m_pFirst; pCommand; pCommand = pCommand->m_pNext) {
    const std::size_t nSize = 1 + static_cast<std::size_t>(pCommand->GetArgumentCount());
    if (nUsed + nSize > CHUNK_SIZE) {
      sink(chunk, nUsed);
      nUsed = 0;
    }
    if (nSize > CHUNK_SIZE) {
      const BYTE opcode = pCommand->GetOpcode();
      sink(&opcode, 1);
      sink(pCommand->GetArguments().data(), static_cast<UINT>(nSize - 1));
      continue;
    }
    pCommand->CopyBytesTo(chunk + nUsed);
    nUsed += static_cast<UINT>(nSize);
  }
  if (nUsed > 0) sink(chunk, nUsed);
}

namespace {

// Whether the file at path holds the bytes of the fingerprint; a file that
// is not there holds nobody's work. Raises CFileException for a failed read.
bool HoldsExpectedBytes(const std::string& path, const ContentFingerprint& expected, CFileException& failure) {
  CRandomAccessFile file;
  if (!file.Open(path.c_str(), CRandomAccessFile::modeRead)) {
    CFile probe;
    if (probe.Open(path.c_str(), CFile::modeRead, &failure)) return false;
    return failure.m_cause == CFileException::fileNotFound;
  }
  if (file.GetLength() != expected.nSize) return false;
  CFingerprintBuilder fingerprint;
  std::vector<std::uint8_t> chunk(std::size_t{1} << 20);
  for (std::int64_t nAt = 0; nAt < file.GetLength();) {
    const UINT nRead = file.ReadAt(nAt, chunk.data(), static_cast<UINT>(chunk.size()));
    if (nRead == 0) break;
    fingerprint.Add(std::span(chunk.data(), nRead));
    nAt += nRead;
  }
  file.Close();
  return fingerprint.Finish() == expected;
}

// How often a save that waits for another one tries the file again.
constexpr std::chrono::milliseconds LOCK_POLL{10};

// Opens the file to be replaced; while another save holds it, waits for that
// save to end, lockWait at most. False, with the result saying why, when it
// cannot be opened (cannotOpen) or stays held (busy).
bool OpenForSave(CFile& file, const std::string& path, std::chrono::milliseconds lockWait, CWalkProgress* pProgress,
                 PictureFileSave& result) {
  const auto deadline = std::chrono::steady_clock::now() + lockWait;
  for (;;) {
    result.openFailure = {};
    if (file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive, &result.openFailure)) {
      return true;
    }
    if (result.openFailure.m_cause != CFileException::sharingViolation) return false;
    if (std::chrono::steady_clock::now() >= deadline) {
      result.status = PictureFileSaveStatus::busy;
      return false;
    }
    if (pProgress) pProgress->OnWaitingForOtherSave(SaveTarget::pictureFile);
    std::this_thread::sleep_for(LOCK_POLL);
  }
}

}  // namespace

bool CPicCommandList::SaveToFile(std::string path, CWalkProgress* pProgress) {
  return SaveToFileOver(std::move(path), std::nullopt, pProgress).status == PictureFileSaveStatus::saved;
}

PictureFileSave CPicCommandList::SaveToFileOver(std::string path, const std::optional<ContentFingerprint>& expected,
                                                CWalkProgress* pProgress, std::chrono::milliseconds lockWait) {
  PictureFileSave result;
  CFile file;
  if (!OpenForSave(file, path, lockWait, pProgress, result)) return result;
  // Under the lock of the open: no other save of Quorvel's replaces the file meanwhile.
  if (expected && !HoldsExpectedBytes(path, *expected, result.openFailure)) {
    result.status = result.openFailure.m_cause == CFileException::none ? PictureFileSaveStatus::changedUnderneath
                                                                      : PictureFileSaveStatus::cannotOpen;
    return result;
  }
  CFingerprintBuilder fingerprint;
  std::int64_t nWritten = 0;
  WriteChunks([&](const BYTE* pBytes, UINT nCount) {
    file.Write(pBytes, nCount);
    fingerprint.Add(std::span(pBytes, nCount));
    const bool bReport = nWritten / CWalkProgress::REPORT_INTERVAL != (nWritten + nCount) / CWalkProgress::REPORT_INTERVAL;
    nWritten += nCount;
    if (pProgress && bReport) pProgress->OnWalked(nWritten);
  });
  file.Close();
  result.status = PictureFileSaveStatus::saved;
  result.written = fingerprint.Finish();
  return result;
}

std::vector<std::uint8_t> CPicCommandList::GetBytes() const {
  try {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(m_nByteSize));
    WriteChunks([&bytes](const BYTE* pBytes, UINT nCount) { bytes.insert(bytes.end(), pBytes, pBytes + nCount); });
    return bytes;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}
