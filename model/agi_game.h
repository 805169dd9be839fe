#pragma once
// An AGI game in a folder, version 2 or 3, as a place where pictures live:
// it finds the game, lists its pictures, reads one as the bytes of its command
// stream and saves one back. It keeps no file open: each read looks at the
// picture directory afresh, and each save at the folder and every directory,
// so changes by other programs are seen and kept. Reading logic, views or
// sounds, and showing anything, are left to others.
//
// The intended use, for a document whose picture lives in a game:
//   CAgiGame game;
//   if (!game.Open(path, &reason)) ...;             // a folder or a *DIR file
//   for (const GamePictureEntry& entry : game.GetPictures()) ...;  // the chooser's lines
//   game.LoadPicture(nNumber, list, &reason);       // into the command list
//   const GameSaveOutcome saved = game.SavePicture(nNumber, list);  // after each change
// Where the picture came from is then (game.GetFolder(), nNumber); a CAgiGame
// opened again from that folder finds the same game.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/content_fingerprint.h"
#include "model/game_directories.h"
#include "model/game_files.h"
#include "model/game_picture_reader.h"
#include "model/game_picture_save.h"
#include "model/resource_directory.h"

class CPicCommandList;
class CWalkProgress;

// One line of the picture chooser: a picture that the directory lists.
struct GamePictureEntry {
  std::int32_t nNumber = 0;
  ResourceLocation location;
  std::string volFileName;  // "VOL.0" or "KQ4VOL.1", as on disk
  std::int32_t nSize = 0;   // the expanded size in bytes; 0 when not known
  bool bPacked = false;     // stored packed (version 3)
  // Why the picture cannot be read; empty when it can: a missing VOL file, a
  // bad record signature, an offset past the end, a record cut short, LZW
  // compression. A packed picture whose data ends early shows only when it is read.
  std::string reason;
  bool IsReadable() const { return reason.empty(); }
};

class CAgiGame {
public:
  // path: the game's folder, or any of its directory files. False, with the
  // reason, when there is no game there, its picture directory cannot be read
  // or lists no picture. Pictures that cannot be read are listed with their
  // reasons. Raises CFileException when an opened file cannot be read,
  // CMemoryException.
  bool Open(const std::string& path, std::string* pReason = nullptr);

  const std::string& GetFolder() const { return m_files.GetFolder(); }
  // For titles: "mygame" in "Picture - mygame picture 12".
  std::string GetFolderName() const { return m_files.GetFolderName(); }
  int GetVersion() const { return m_files.GetVersion(); }
  // Where its files lie, as Open or the last save found them.
  const CGameFiles& GetFiles() const { return m_files; }
  // The pictures in ascending number, as Open found them, with the ones
  // saved since brought up to date; Open again to see other programs' changes.
  const std::vector<GamePictureEntry>& GetPictures() const { return m_pictures; }
  // nullptr when the directory lists no picture nNumber.
  const GamePictureEntry* FindPicture(std::int32_t nNumber) const;
  // Faults of the picture directory that leave its pictures readable.
  const std::vector<std::string>& GetNotes() const { return m_notes; }

  // Picture nNumber as the directory lists it now, expanded, from the files
  // that Open or the last save found. Raises CFileException when an opened
  // file cannot be read, CMemoryException.
  GamePictureRead ReadPicture(std::int32_t nNumber) const;
  // ReadPicture into the list, which is empty after a failure. False, with
  // the reason, also for bytes that begin with an argument byte.
  bool LoadPicture(std::int32_t nNumber, CPicCommandList& list, std::string* pReason = nullptr) const;

  // Saves the bytes as picture nNumber; see CGamePictureSave for the
  // guarantees and refusals, and for what it raises. Looks at the folder
  // afresh first, so files added or removed by other programs are seen, and
  // refuses directory files in flux since Open. With expected, the picture
  // must still be the one of that fingerprint (changedUnderneath); pProgress
  // hears of a wait for another save of the game.
  GameSaveOutcome SavePicture(std::int32_t nNumber, std::span<const std::uint8_t> bytes,
                              const std::optional<ContentFingerprint>& expected = std::nullopt,
                              CWalkProgress* pProgress = nullptr);
  GameSaveOutcome SavePicture(std::int32_t nNumber, const CPicCommandList& list,
                              const std::optional<ContentFingerprint>& expected = std::nullopt,
                              CWalkProgress* pProgress = nullptr);
  // How long a save waits for another save of the game; 5 seconds unless set.
  void SetSaveLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

private:
  void ListPictures(const CResourceDirectory& directory);
  // Brings the line of a picture just saved up to date.
  void UpdateEntry(std::int32_t nNumber, const GameSaveOutcome& saved, std::int64_t nSize);

  CGameFiles m_files;
  // All four directories as Open found them.
  CGameDirectories m_openedDirectories;
  std::chrono::milliseconds m_lockWait{5000};
  std::vector<GamePictureEntry> m_pictures;
  std::vector<std::string> m_notes;
};
