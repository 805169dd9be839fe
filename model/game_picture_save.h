#pragma once
// Saves the bytes of one picture into its game so that, whenever the process
// dies or the machine stops, every resource reads back as it was and the
// picture whole, old or new. Just before the save it reads the directories
// again (so another program's changes are kept), writes a new record into VOL
// room that no entry of the four directories points to, flushes it, and only
// then replaces the file holding the picture directory whole, with only this
// picture's entry changed. Bytes equal to the stored picture write nothing.
// A new record goes into the smallest free stretch that takes it and to the
// end of a VOL file only when none does, so saves reuse the room they free:
// a hundred saves grow the VOL files by less than three times the largest
// record written.
//
// A version 3 picture that was stored packed is saved packed, unless packing
// would not give back the same bytes; one stored as it is stays so.
//
// It never shows a message box: a refusal carries the text for one.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/content_fingerprint.h"
#include "model/game_files.h"
#include "model/resource_directory.h"
#include "model/vol_record.h"
#include "model/vol_record_reader.h"
#include "model/vol_room_finder.h"

class CFile;
class CFileLock;
class CGameDirectories;
class CWalkProgress;

// changedUnderneath: the game's picture is no longer the one the save was
// told it replaces; nothing was written, and the caller words the refusal.
enum class GameSaveStatus { saved, unchanged, refused, changedUnderneath };

struct GameSaveOutcome {
  GameSaveStatus status = GameSaveStatus::refused;
  // For a refusal, the text of its message box; empty otherwise.
  std::string message;
  // For a refusal of a file that cannot be written, that file's path.
  std::string unwritableFile;
  // For a save, where the record now lies and whether it is stored packed.
  ResourceLocation location;
  bool bPacked = false;
};

// What a save checks the game against, and whom it tells that it waits.
struct GameSaveChecks {
  // The directories as they were when the game was opened: a save refuses
  // one that is in flux since (see CGameDirectories::DescribeChangeSince).
  const CGameDirectories* pOpened = nullptr;
  // The picture as the caller loaded or last saved it: a save finds it so
  // in the game or writes nothing (changedUnderneath).
  std::optional<ContentFingerprint> expected;
  // Told while the save waits for another save of the game; may be nullptr.
  CWalkProgress* pProgress = nullptr;
  // How long a save waits for another save of the game to end.
  std::chrono::milliseconds lockWait{5000};
};

class CGamePictureSave {
public:
  // files: the game's files, as found just before the save; the save looks
  // at the folder again once it holds the game's lock.
  CGamePictureSave(const CGameFiles& files, std::int32_t nNumber, GameSaveChecks checks = {})
      : m_files(files), m_nNumber(nNumber), m_checks(std::move(checks)) {}

  // Saves of one game, in any of Quorvel's processes, take turns: each holds
  // the game's lock file (CGameFiles::SAVE_LOCK_NAME) from before it reads
  // the directories until the new directory file is in place and flushed,
  // and one that finds the lock held waits for it (lockWait at most).
  //
  // Refuses, with nothing written, a picture of more than 65,535 bytes, a
  // picture the directory does not list, a game whose directories cannot be
  // read, are in flux or whose VOL files have no room for it, a picture
  // changed underneath, another save of the game that does not end in time,
  // and a game, folder or file that cannot be written (CANNOT_WRITE_TEXT). Raises CFileException when a
  // write, flush or rename fails: a failed append leaves the VOL file at its
  // old length, a failure up to the rename leaves the directory as it was,
  // and one in the folder's flush after it leaves the picture saved. Raises
  // CMemoryException.
  GameSaveOutcome Save(std::span<const std::uint8_t> bytes);
  // The refusal of a picture of nSize bytes, more than a game can hold.
  static GameSaveOutcome RefuseTooLarge(std::int64_t nSize);
  // The refusal of a save the game's files gave a reason against, a clause.
  static GameSaveOutcome RefuseFor(const std::string& reason);

private:
  struct StoredForm;
  StoredForm ChooseStoredForm(const VolRecordHeader* pOldHeader, std::span<const std::uint8_t> bytes) const;
  // Takes the game's lock, waiting for another save to end; a refusal when
  // it cannot be had.
  std::optional<GameSaveOutcome> TakeLock(CFileLock& lock) const;
  // The directories read afresh under the lock; a refusal when the save
  // cannot go on with them.
  std::optional<GameSaveOutcome> ReadUnderLock(CGameDirectories& directories) const;
  // A refusal when the picture in the game is no longer the expected one;
  // unchanged when it holds the bytes already.
  std::optional<GameSaveOutcome> CheckCurrentPicture(const ResourceLocation& location, CVolRecordReader& records,
                                                     std::span<const std::uint8_t> bytes) const;
  // The rest of the save, under the lock of the directory file's replacement.
  GameSaveOutcome SaveWithDirectoryOpen(std::span<const std::uint8_t> bytes, CFile& directoryFile);
  // Writes and flushes the record at the place in a VOL file that Probe saw
  // nSeenLength bytes long; undoes an unfinished append. A refusal when the
  // file cannot be written.
  std::optional<GameSaveOutcome> WriteRecord(const VolPlace& place, std::int64_t nSeenLength,
                                             std::span<const std::uint8_t> record);
  std::string DescribeNotListed() const;

  // Looked at again once the lock is held.
  CGameFiles m_files;
  std::int32_t m_nNumber;
  GameSaveChecks m_checks;
};
