#pragma once
// The open picture: its commands in stream order. It reads and writes the
// picture file and inserts shifted copies of drawing commands.
//
// Insertions renumber the offsets behind a copy only when they are next
// needed: RewindCursor and NextCommand bring every offset up to date first,
// GetCommandAt those up to the command it gives, so a request of many copies
// costs time linear in their number. Read offsets from commands obtained
// after the last insertion.
//
// A lookup by index walks from the nearest of the first command, the last
// one looked up and a sparse index of every LOOKUP_STRIDE-th command, so that
// showing any line of a list of millions costs a short walk once the index
// reaches it. A change keeps the index in front of it; lookups extend it
// again as they pass.

#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/command_arena.h"
#include "model/load_refusal.h"
#include "model/pic_command.h"
#include "model/picture_file_save.h"

class CWalkProgress;
struct RepeatShift;
struct RunPlan;

class CPicCommandList {
public:
  CPicCommandList();
  CPicCommandList(const CPicCommandList&) = delete;
  CPicCommandList& operator=(const CPicCommandList&) = delete;
  virtual ~CPicCommandList();

  void Clear();

  // True when the file was opened and framed to its end (an empty file too);
  // false when it cannot be opened or begins with an argument byte, with
  // *pRefusal (if given) saying which. The old contents are gone either way.
  // Raises CFileException or CMemoryException. *pFingerprint (if given)
  // gets the fingerprint of the bytes read.
  bool LoadFromFile(std::string path, LoadRefusal* pRefusal = nullptr, ContentFingerprint* pFingerprint = nullptr);
  // Replaces the file with every command of the list. False when it cannot be
  // opened for writing, which the caller tells the user. The old
  // file stays whole until the new one is complete. Raises CFileException.
  // pProgress, which may be nullptr, hears how many bytes are written.
  bool SaveToFile(std::string path, CWalkProgress* pProgress = nullptr);
  // The same, with expected only over a file that still holds the bytes of
  // that fingerprint (or none at all), as the caller loaded or last saved it:
  // a file that another program has changed since is left alone. Quorvel's
  // saves of the file take turns, so the check and the replacement are one
  // step for them; one that finds the file held by another waits for it,
  // lockWait at most, telling pProgress now and then, and is then busy.
  // Raises CFileException.
  PictureFileSave SaveToFileOver(std::string path, const std::optional<ContentFingerprint>& expected,
                                 CWalkProgress* pProgress = nullptr, std::chrono::milliseconds lockWait = {});
  // The same framing for bytes held in memory, as a game's VOL record gives
  // them: false when they begin with an argument byte or pass the largest
  // picture the offsets can address. Raises CMemoryException.
  bool LoadFromBytes(std::span<const std::uint8_t> bytes);
  // Every command of the list, as SaveToFile writes it. Raises CMemoryException.
  std::vector<std::uint8_t> GetBytes() const;

  void RewindCursor();
  // The command at the read cursor, which moves on; nullptr past the end.
  const CPicCommand* NextCommand();
  // Index 0 or less gives the first command; nullptr at or beyond the count.
  const CPicCommand* GetCommandAt(std::int32_t nIndex);
  std::int32_t GetCommandCount() const;
  // For a walk along GetNext that reads opcodes and arguments only: the
  // offsets from the newest copy on may be out of date.
  const CPicCommand* GetFirstCommand() const { return m_pFirst; }
  // The pen in effect at the command at nIndex, 0 <= nIndex < the count: the
  // one the last pen style change in front of it sets, else the solid pen.
  // Walks from the nearest entry of the sparse index whose pen is known.
  std::uint8_t GetPenAt(std::int32_t nIndex);

  // The number of bytes the list writes.
  std::int64_t GetByteSize() const;

  // Inserts at nInsertIndex a copy of the command at nSourceIndex, every point
  // moved by the offsets (modulo 256) and tested against the inclusive
  // rectangle. False, with the list unchanged, when the copy is refused: also
  // for an index out of range, a command that is no drawing command of
  // 0xF4–0xF8 (a pen plot needs the pen in effect, which RepeatRun's plan
  // knows), an upper bound beyond the canvas, or a copy that would make the
  // picture too large.
  // Raises CMemoryException, with the list unchanged.
  bool RepeatCommand(std::int32_t nSourceIndex, std::int32_t nInsertIndex, std::int32_t nXOffset,
                     std::int32_t nYOffset, std::int32_t nMinX, std::int32_t nMaxX, std::int32_t nMinY,
                     std::int32_t nMaxY);
  // Inserts directly behind the run of plan.GetLength() commands from
  // nSourceIndex on a copy of the run: a copy of each command in turn, by its
  // layout in the plan, which must be this run's. False, with the list
  // unchanged, when any command's copy is refused, the plan refuses the run,
  // the commands are not those the plan describes or the run does not lie in
  // the list. Raises CMemoryException, with the list unchanged.
  bool RepeatRun(std::int32_t nSourceIndex, const RunPlan& plan, const RepeatShift& shift);

  // Removes nCount commands from nIndex on, each with its arguments, and
  // renumbers the offsets behind them. False, with the list unchanged, when
  // the stretch does not lie inside the list. Costs time in proportion to
  // nCount after the walk to nIndex; the read cursor, when it stood on a
  // removed command, moves to the first command behind them.
  bool RemoveCommands(std::int32_t nIndex, std::int32_t nCount);
  // Inserts at nIndex the commands that the picture stream frames into.
  // False, with the list unchanged, when nIndex lies outside the list, the
  // stream begins with an argument byte or the picture would grow too large.
  // Raises CMemoryException, with the list unchanged.
  bool InsertCommands(std::int32_t nIndex, std::span<const std::uint8_t> stream);

private:
  // The one framing rule of both loads: nCount bytes at pPadded, which has
  // CPicCommand::INLINE_CAPACITY readable bytes more, join the list behind
  // pCurrent. False when the list is still empty and they begin with an argument.
  bool FrameChunk(const std::uint8_t* pPadded, std::uint32_t nCount, CPicCommand*& pCurrent);
  // Hands every byte of the list to sink(pBytes, nCount), gathered in chunks.
  template <typename Sink>
  void WriteChunks(Sink&& sink) const;

  // Loading appends, always to a list that Clear has just emptied, so no
  // offset is out of date. Raises CMemoryException.
  CPicCommand* AppendCommand(std::uint8_t opcode) {
    CPicCommand* pCommand = new (m_arena.Allocate()) CPicCommand;
    pCommand->m_opcode = opcode;
    pCommand->m_nOffset = static_cast<std::int32_t>(m_nByteSize);
    (m_pLast ? m_pLast->m_pNext : m_pFirst) = pCommand;
    m_pLast = pCommand;
    ++m_nCount;
    ++m_nByteSize;
    return pCommand;
  }
  // pPadded has CPicCommand::INLINE_CAPACITY readable bytes even when nCount is smaller.
  void AppendArguments(CPicCommand& command, const std::uint8_t* pPadded, std::int32_t nCount) {
    command.AddFirstArguments(pPadded, nCount);
    m_nByteSize += nCount;
  }
  // The copy is made in the list's own storage, and dropped again when refused.
  CPicCommand* MakeCopy(const CPicCommand& source);
  void DropCopy(CPicCommand* pCopy);
  // Drops the copies linked from pFirst on, which are in no list yet.
  void DropChain(CPicCommand* pFirst);
  // Links in at nInsertIndex the nCommands commands from pFirst to pLast,
  // which hold nBytes bytes; pKnownBefore, when given, is the command at nInsertIndex - 1.
  void InsertChain(CPicCommand* pFirst, CPicCommand* pLast, std::int32_t nCommands, std::int64_t nBytes,
                   std::int32_t nInsertIndex, CPicCommand* pKnownBefore);
  // Follows links from the finger when it stands at or before nIndex, else
  // from the first command; 0 <= nIndex < the count.
  CPicCommand* LocateCommand(std::int32_t nIndex) {
    if (m_pFinger && m_nFingerIndex == nIndex) return m_pFinger;
    return WalkToCommand(nIndex);
  }
  CPicCommand* WalkToCommand(std::int32_t nIndex);
  // The index keeps the commands at LOOKUP_STRIDE, 2 * LOOKUP_STRIDE, ...
  // up to wherever it is still true.
  static constexpr std::int32_t LOOKUP_STRIDE = 256;
  // A walk that reached nIndex, at pCommand, notes it when it extends the index.
  void NoteWalkedTo(CPicCommand* pCommand, std::int32_t nIndex) {
    if (nIndex % LOOKUP_STRIDE == 0 && nIndex / LOOKUP_STRIDE == static_cast<std::int32_t>(m_lookup.size()) + 1) {
      ExtendLookupIndex(pCommand);
    }
  }
  void ExtendLookupIndex(CPicCommand* pCommand);
  // A change at nIndex leaves the entries in front of it true, and the pens
  // in effect at them, which only the commands in front of them set.
  void TruncateLookupIndex(std::int32_t nIndex) {
    const std::size_t nKept = nIndex <= 0 ? 0 : static_cast<std::size_t>((nIndex - 1) / LOOKUP_STRIDE);
    if (nKept < m_lookup.size()) m_lookup.resize(nKept);
    if (nKept < m_lookupPens.size()) m_lookupPens.resize(nKept);
  }
  // A walk for the pen that reached nIndex, at pCommand, with pen in effect there.
  void NotePenAt(CPicCommand* pCommand, std::int32_t nIndex, std::uint8_t pen);
  // Unlinks and destroys the nCount commands behind pBefore (from the first
  // command when it is nullptr); gives the number of bytes they held.
  std::int64_t DestroyCommandsAfter(CPicCommand* pBefore, std::int32_t nCount);
  // Insertions leave the offsets behind the newest copy for later; anything
  // that hands out commands brings them up to date first.
  void SettleOffsets();
  void SettleOffsetsThrough(std::int32_t nIndex) {
    if (m_pStaleFrom && m_nStaleIndex <= nIndex) SettleStaleOffsetsThrough(nIndex);
  }
  void SettleStaleOffsetsThrough(std::int32_t nIndex);

  CCommandArena m_arena{sizeof(CPicCommand)};
  CPicCommand* m_pFirst = nullptr;
  CPicCommand* m_pLast = nullptr;
  CPicCommand* m_pCursor = nullptr;
  std::int32_t m_nCount = 0;
  std::int64_t m_nByteSize = 0;

  CPicCommand* m_pFinger = nullptr;
  std::int32_t m_nFingerIndex = 0;
  // m_lookup[j] is the command at (j + 1) * LOOKUP_STRIDE.
  std::vector<CPicCommand*> m_lookup;
  // m_lookupPens[j] is the pen in effect at m_lookup[j], for as many entries
  // as a walk for the pen has passed.
  std::vector<std::uint8_t> m_lookupPens;

  // From m_pStaleFrom (at index m_nStaleIndex, whose true offset is
  // m_nStaleOffset) to the end, the stored offsets are out of date.
  CPicCommand* m_pStaleFrom = nullptr;
  std::int32_t m_nStaleIndex = 0;
  std::int32_t m_nStaleOffset = 0;
};
