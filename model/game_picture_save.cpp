#include "model/game_picture_save.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <thread>
#include <vector>

#include "model/game_directories.h"
#include "model/game_picture_reader.h"
#include "model/number_text.h"
#include "model/picture_packing.h"
#include "model/picture_size.h"
#include "model/unwritable_text.h"
#include "model/vol_record.h"
#include "model/vol_record_reader.h"
#include "model/walk_progress.h"
#include "system/byte_file.h"
#include "system/exceptions.h"
#include "system/file_lock.h"
#include "system/random_access_file.h"

namespace {

const char* const NOT_SAVED = "The picture was not saved into the game.";

// How often a save that waits for another one tries the lock again.
constexpr std::chrono::milliseconds LOCK_POLL{10};

GameSaveOutcome Refuse(std::string message) {
  GameSaveOutcome outcome;
  outcome.message = std::move(message);
  return outcome;
}

GameSaveOutcome RefuseUnwritable(const std::string& path) {
  GameSaveOutcome outcome = Refuse(CANNOT_WRITE_TEXT);
  outcome.unwritableFile = path;
  return outcome;
}

std::string DescribeFlux(const std::string& what) {
  return what + ". Another program may be writing it, so which VOL bytes are free is not known. " + NOT_SAVED;
}

const char* const TYPE_NAMES[RESOURCE_TYPE_COUNT] = {"logic", "picture", "view", "sound"};

// unframed: an entry that points to no whole record, which may be what takes the room.
std::string DescribeNoRoom(std::int64_t nRecordSize, const std::string& unframed) {
  const std::string start = "The game has no room left for the picture's record of " + FormatByteCount(nRecordSize);
  if (!unframed.empty()) {
    return start + ": " + unframed + ", so every byte behind that offset is kept for it, and no free stretch " +
           "of the VOL files is that large. " + NOT_SAVED;
  }
  return start + ": no free stretch of its VOL files is that large, and none of them has free room at its end below " +
         FormatByteCount(CResourceDirectory::OFFSET_LIMIT) + ", the furthest a record can start. " + NOT_SAVED;
}

// One entry of a directory, with what lies where it points.
struct ProbedEntry {
  int type;
  std::int32_t nNumber;
  ResourceLocation location;
  RecordProbe probe;
  // The end of the record, for a framed one.
  std::int64_t nEnd = 0;
};

std::string DescribeEntry(const ProbedEntry& entry, const CGameFiles& files) {
  return "the entry of " + std::string(TYPE_NAMES[entry.type]) + " " + std::to_string(entry.nNumber) + " in " +
         files.GetDirectoryName(static_cast<ResourceType>(entry.type));
}

// Why an entry points to no whole record: into another entry's record, or the probe's reason.
std::string DescribeUnframed(const ProbedEntry& entry, const std::vector<ProbedEntry>& entries,
                             const CGameFiles& files) {
  for (const ProbedEntry& other : entries) {
    if (!other.probe.IsFramed() || other.location.nVol != entry.location.nVol) continue;
    if (entry.location.nOffset <= other.location.nOffset || entry.location.nOffset >= other.nEnd) continue;
    return DescribeEntry(entry, files) + " points into the record of " + TYPE_NAMES[other.type] + " " +
           std::to_string(other.nNumber) + " (offset " + FormatThousands(entry.location.nOffset) + " of " +
           files.GetVolName(entry.location.nVol) + " lies " +
           FormatByteCount(std::int64_t{entry.location.nOffset} - other.location.nOffset) + " inside that record, " +
           "which begins at offset " + FormatThousands(other.location.nOffset) + ")";
  }
  return DescribeEntry(entry, files) + " points to no whole record (" + entry.probe.reason + ")";
}

// Every entry of the four directories that points into a VOL file that is there.
std::vector<ProbedEntry> ProbeEntries(const CGameDirectories& directories, CVolRecordReader& records) {
  std::vector<ProbedEntry> entries;
  for (int type = 0; type < RESOURCE_TYPE_COUNT; ++type) {
    const CResourceDirectory& directory = directories.Get(static_cast<ResourceType>(type));
    for (std::int32_t n = 0; n < directory.GetEntryCount(); ++n) {
      const auto location = directory.GetEntry(n);
      if (!location) continue;
      ProbedEntry entry{type, n, *location, records.Probe(*location)};
      // A record in a missing file keeps nothing.
      if (entry.probe.status == RecordStatus::missingVol || entry.probe.status == RecordStatus::unopenableVol) continue;
      if (entry.probe.IsFramed()) {
        entry.nEnd = std::int64_t{location->nOffset} + CVolRecord::HeaderSize(records.GetVersion()) +
                     entry.probe.header.nStoredLength;
      }
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

// The VOL files that can be read, and every stretch of them that an entry of
// any of the four directories points to, this picture's old record included;
// a record without a known length keeps everything behind its start.
// *pUnframed names the first entry that points to no whole record.
CVolRoomFinder FindUsedRoom(const CGameDirectories& directories, CVolRecordReader& records, const CGameFiles& files,
                            std::string* pUnframed) {
  CVolRoomFinder finder;
  for (std::int32_t nVol = 0; nVol < CGameFiles::VOL_COUNT; ++nVol) {
    if (CRandomAccessFile* pVol = records.GetVol(nVol)) finder.AddVol(nVol, pVol->GetLength());
  }
  const std::vector<ProbedEntry> entries = ProbeEntries(directories, records);
  for (const ProbedEntry& entry : entries) {
    const bool bFramed = entry.probe.IsFramed();
    finder.MarkUsed(entry.location.nVol, entry.location.nOffset, bFramed ? entry.nEnd : CVolRoomFinder::UNKNOWN_END);
    if (!bFramed && pUnframed->empty()) *pUnframed = DescribeUnframed(entry, entries, files);
  }
  return finder;
}

// The first failure is the one raised; should the cut fail too, the bytes
// left behind lie where no entry points, and the next save reuses them.
void RestoreLength(CRandomAccessFile& vol, const std::string& path, std::int64_t nLength) {
  try {
    if (!vol.IsOpen() && !vol.Open(path.c_str(), CRandomAccessFile::modeReadWrite)) return;
    vol.SetLength(nLength);
  } catch (const CFileException&) {
  }
}

}  // namespace

// The data of the new record: packed when the old one was and packing gives
// the same bytes back, else as it is.
struct CGamePictureSave::StoredForm {
  bool bPacked = false;
  std::vector<std::uint8_t> data;
};

CGamePictureSave::StoredForm CGamePictureSave::ChooseStoredForm(const VolRecordHeader* pOldHeader,
                                                                std::span<const std::uint8_t> bytes) const {
  StoredForm form;
  if (pOldHeader && CVolRecord::IsPacked(m_files.GetVersion(), *pOldHeader)) {
    if (auto packed = CPicturePacking::Pack(bytes)) {
      form.bPacked = true;
      form.data = std::move(*packed);
      return form;
    }
  }
  form.data.assign(bytes.begin(), bytes.end());
  return form;
}

GameSaveOutcome CGamePictureSave::Save(std::span<const std::uint8_t> bytes) {
  const auto nSize = static_cast<std::int64_t>(bytes.size());
  if (!FitsInAgiGame(nSize)) return RefuseTooLarge(nSize);
  try {
    CGameDirectories directories;
    std::string reason;
    if (!directories.Read(m_files, &reason, CGameDirectories::picturesOnly)) return RefuseFor(reason);
    const auto location = directories.Get(ResourceType::picture).GetEntry(m_nNumber);
    if (!location) return Refuse(DescribeNotListed());
    // Equal bytes are found before anything is opened for writing, so a
    // read-only game that is saved unchanged is no refusal.
    CVolRecordReader records(m_files);
    const GamePictureRead stored = CGamePictureReader(records).Read(*location);
    if (stored.bRead && std::equal(stored.bytes.begin(), stored.bytes.end(), bytes.begin(), bytes.end())) {
      GameSaveOutcome outcome{GameSaveStatus::unchanged, {}, {}, *location, stored.bPacked};
      return outcome;
    }
    // Declared first, so that the lock is released only after the directory
    // file is closed: in place and flushed, or abandoned.
    CFileLock lock;
    if (const auto refusal = TakeLock(lock)) return *refusal;
    // What the folder holds now, with no other save of Quorvel's under way.
    if (!m_files.Refresh(&reason)) return RefuseFor(reason);
    const std::string path = m_files.GetDirectoryPath(ResourceType::picture);
    if (path.empty()) {
      return Refuse(DescribeFlux(m_files.DescribeAbsent(m_files.GetDirectoryName(ResourceType::picture))));
    }
    CFile directoryFile;
    if (!directoryFile.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
      return RefuseUnwritable(path);
    }
    return SaveWithDirectoryOpen(bytes, directoryFile);
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

std::optional<GameSaveOutcome> CGamePictureSave::TakeLock(CFileLock& lock) const {
  const std::string path = m_files.GetSaveLockPath();
  const auto deadline = std::chrono::steady_clock::now() + m_checks.lockWait;
  for (;;) {
    CFileException failure;
    const CFileLock::Attempt attempt = lock.TryLock(path, &failure);
    if (attempt == CFileLock::Attempt::taken) return std::nullopt;
    // A folder in which the lock file cannot be made cannot take the save's new files either.
    if (attempt == CFileLock::Attempt::failed) return RefuseUnwritable(path);
    if (std::chrono::steady_clock::now() >= deadline) {
      return Refuse("Another save of " + m_files.GetFolderName() + " is still running: it did not end within " +
                    FormatSeconds(m_checks.lockWait) + ". " + NOT_SAVED);
    }
    if (m_checks.pProgress) m_checks.pProgress->OnWaitingForOtherSave(SaveTarget::game);
    std::this_thread::sleep_for(LOCK_POLL);
  }
}

std::optional<GameSaveOutcome> CGamePictureSave::ReadUnderLock(CGameDirectories& directories) const {
  std::string reason;
  // Read whole a moment ago, before the lock: whatever fails now is being changed.
  if (!directories.Read(m_files, &reason)) return Refuse(DescribeFlux(reason));
  if (!directories.GetUnreadReason().empty()) {
    return Refuse(directories.GetUnreadReason() + ", so which VOL bytes are free is not known. " + NOT_SAVED);
  }
  if (m_checks.pOpened) {
    const std::string change = directories.DescribeChangeSince(*m_checks.pOpened, m_files);
    if (!change.empty()) return Refuse(DescribeFlux(change));
  }
  if (!directories.Get(ResourceType::picture).GetEntry(m_nNumber)) return Refuse(DescribeNotListed());
  return std::nullopt;
}

std::optional<GameSaveOutcome> CGamePictureSave::CheckCurrentPicture(const ResourceLocation& location,
                                                                     CVolRecordReader& records,
                                                                     std::span<const std::uint8_t> bytes) const {
  if (!m_checks.expected) return std::nullopt;
  const GamePictureRead current = CGamePictureReader(records).Read(location);
  if (current.bRead && std::equal(current.bytes.begin(), current.bytes.end(), bytes.begin(), bytes.end())) {
    return GameSaveOutcome{GameSaveStatus::unchanged, {}, {}, location, current.bPacked};
  }
  if (current.bRead && CFingerprintBuilder::Of(current.bytes) == *m_checks.expected) return std::nullopt;
  GameSaveOutcome outcome;
  outcome.status = GameSaveStatus::changedUnderneath;
  return outcome;
}

GameSaveOutcome CGamePictureSave::SaveWithDirectoryOpen(std::span<const std::uint8_t> bytes, CFile& directoryFile) {
  CGameDirectories directories;
  if (const auto refusal = ReadUnderLock(directories)) return *refusal;
  CVolRecordReader records(m_files);
  const ResourceLocation oldLocation = *directories.Get(ResourceType::picture).GetEntry(m_nNumber);
  if (const auto refusal = CheckCurrentPicture(oldLocation, records, bytes)) return *refusal;
  const RecordProbe oldRecord = records.Probe(oldLocation);
  const StoredForm form = ChooseStoredForm(oldRecord.IsFramed() ? &oldRecord.header : nullptr, bytes);
  const int nVersion = m_files.GetVersion();
  const std::int64_t nRecordSize = CVolRecord::HeaderSize(nVersion) + static_cast<std::int64_t>(form.data.size());
  std::string unframed;
  const auto place = FindUsedRoom(directories, records, m_files, &unframed).FindRoom(nRecordSize);
  if (!place) return Refuse(DescribeNoRoom(nRecordSize, unframed));
  const VolRecordHeader header = CVolRecord::MakeHeader(nVersion, place->nVol, form.bPacked,
                                                        static_cast<std::int32_t>(bytes.size()),
                                                        static_cast<std::int32_t>(form.data.size()));
  const std::int64_t nVolLength = records.GetVol(place->nVol)->GetLength();
  if (const auto refusal = WriteRecord(*place, nVolLength, CVolRecord::Encode(nVersion, header, form.data))) {
    return *refusal;
  }
  // Only now, with the record flushed, does the directory point to it.
  const ResourceLocation newLocation{place->nVol, static_cast<std::int32_t>(place->nOffset)};
  const std::vector<std::uint8_t> fileBytes = directories.GetPictureFileWithEntry(m_nNumber, newLocation);
  directoryFile.Write(fileBytes.data(), static_cast<UINT>(fileBytes.size()));
  directoryFile.Close();
  return GameSaveOutcome{GameSaveStatus::saved, {}, {}, newLocation, form.bPacked};
}

std::optional<GameSaveOutcome> CGamePictureSave::WriteRecord(const VolPlace& place, std::int64_t nSeenLength,
                                                             std::span<const std::uint8_t> record) {
  const std::string path = m_files.GetVolPath(place.nVol);
  CRandomAccessFile vol;
  if (!vol.Open(path.c_str(), CRandomAccessFile::modeReadWrite)) return RefuseUnwritable(path);
  const std::int64_t nOldLength = vol.GetLength();
  // Room found in a file that has changed since might no longer be free.
  if (nOldLength != nSeenLength) {
    return Refuse(m_files.GetVolName(place.nVol) + " changed while the picture was being saved. " + NOT_SAVED);
  }
  try {
    vol.WriteAt(place.nOffset, record.data(), static_cast<UINT>(record.size()));
    vol.Flush();
    vol.Close();
  } catch (const CFileException&) {
    if (place.nOffset + static_cast<std::int64_t>(record.size()) > nOldLength) RestoreLength(vol, path, nOldLength);
    throw;
  }
  return std::nullopt;
}

GameSaveOutcome CGamePictureSave::RefuseFor(const std::string& reason) { return Refuse(reason + ". " + NOT_SAVED); }

GameSaveOutcome CGamePictureSave::RefuseTooLarge(std::int64_t nSize) {
  return Refuse("The picture is " + FormatByteCount(nSize) + " long. An AGI game can hold a picture of at most " +
                FormatByteCount(AGI_MAX_PICTURE_SIZE) + ". " + NOT_SAVED);
}

std::string CGamePictureSave::DescribeNotListed() const {
  return "Picture " + std::to_string(m_nNumber) + " is not listed in " +
         m_files.GetDirectoryName(ResourceType::picture) + ". " + NOT_SAVED;
}
