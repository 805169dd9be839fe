#include "model/agi_game.h"

#include <algorithm>
#include <new>

#include "model/game_directories.h"
#include "model/pic_command_list.h"
#include "model/picture_size.h"
#include "model/vol_record_reader.h"
#include "system/exceptions.h"

bool CAgiGame::Open(const std::string& path, std::string* pReason) {
  m_pictures.clear();
  m_notes.clear();
  CGameFiles files;
  CGameDirectories directories;
  if (!files.Find(path, pReason) || !directories.Read(files, pReason)) return false;
  const CResourceDirectory& pictures = directories.Get(ResourceType::picture);
  if (pictures.CountResources() == 0) {
    if (pReason) *pReason = files.GetDirectoryName(ResourceType::picture) + " lists no pictures";
    return false;
  }
  m_files = files;
  m_notes = directories.GetNotes();
  m_openedDirectories = std::move(directories);
  ListPictures(m_openedDirectories.Get(ResourceType::picture));
  return true;
}

void CAgiGame::ListPictures(const CResourceDirectory& directory) {
  CVolRecordReader records(m_files);
  const CGamePictureReader reader(records);
  try {
    for (std::int32_t n = 0; n < directory.GetEntryCount(); ++n) {
      const auto location = directory.GetEntry(n);
      if (!location) continue;
      const RecordProbe probe = records.Probe(*location);
      GamePictureEntry entry;
      entry.nNumber = n;
      entry.location = *location;
      entry.volFileName = m_files.GetVolName(location->nVol);
      entry.nSize = probe.header.nExpandedLength;
      entry.bPacked = CVolRecord::IsPacked(m_files.GetVersion(), probe.header);
      entry.reason = reader.CheckHeader(probe);
      m_pictures.push_back(std::move(entry));
    }
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

const GamePictureEntry* CAgiGame::FindPicture(std::int32_t nNumber) const {
  const auto found = std::lower_bound(m_pictures.begin(), m_pictures.end(), nNumber,
                                      [](const GamePictureEntry& entry, std::int32_t n) { return entry.nNumber < n; });
  return found != m_pictures.end() && found->nNumber == nNumber ? &*found : nullptr;
}

GamePictureRead CAgiGame::ReadPicture(std::int32_t nNumber) const {
  GamePictureRead read;
  CGameDirectories directories;
  if (!directories.Read(m_files, &read.reason, CGameDirectories::picturesOnly)) return read;
  const auto location = directories.Get(ResourceType::picture).GetEntry(nNumber);
  if (!location) {
    read.reason = m_files.GetDirectoryName(ResourceType::picture) + " lists no picture " + std::to_string(nNumber);
    return read;
  }
  CVolRecordReader records(m_files);
  return CGamePictureReader(records).Read(*location);
}

bool CAgiGame::LoadPicture(std::int32_t nNumber, CPicCommandList& list, std::string* pReason) const {
  list.Clear();
  const GamePictureRead read = ReadPicture(nNumber);
  if (!read.bRead) {
    if (pReason) *pReason = read.reason;
    return false;
  }
  if (!list.LoadFromBytes(read.bytes)) {
    if (pReason) *pReason = "picture " + std::to_string(nNumber) + " does not begin with a command";
    return false;
  }
  return true;
}

GameSaveOutcome CAgiGame::SavePicture(std::int32_t nNumber, std::span<const std::uint8_t> bytes,
                                      const std::optional<ContentFingerprint>& expected, CWalkProgress* pProgress) {
  std::string reason;
  if (!m_files.Refresh(&reason)) return CGamePictureSave::RefuseFor(reason);
  const GameSaveChecks checks{&m_openedDirectories, expected, pProgress, m_lockWait};
  const GameSaveOutcome outcome = CGamePictureSave(m_files, nNumber, checks).Save(bytes);
  if (outcome.status == GameSaveStatus::saved) UpdateEntry(nNumber, outcome, static_cast<std::int64_t>(bytes.size()));
  return outcome;
}

void CAgiGame::UpdateEntry(std::int32_t nNumber, const GameSaveOutcome& saved, std::int64_t nSize) {
  for (GamePictureEntry& entry : m_pictures) {
    if (entry.nNumber != nNumber) continue;
    entry.location = saved.location;
    entry.volFileName = m_files.GetVolName(saved.location.nVol);
    entry.nSize = static_cast<std::int32_t>(nSize);
    entry.bPacked = saved.bPacked;
    entry.reason.clear();
  }
}

GameSaveOutcome CAgiGame::SavePicture(std::int32_t nNumber, const CPicCommandList& list,
                                      const std::optional<ContentFingerprint>& expected, CWalkProgress* pProgress) {
  // A list too large for a game is refused before its bytes are gathered.
  if (!FitsInAgiGame(list.GetByteSize())) return CGamePictureSave::RefuseTooLarge(list.GetByteSize());
  return SavePicture(nNumber, list.GetBytes(), expected, pProgress);
}
