#include "model/game_memory_estimate.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/game_directories.h"
#include "model/logic_loads.h"
#include "model/vol_record_reader.h"

namespace {

namespace fs = std::filesystem;

// The size of the file whose name is upperName without regard to case; 0 when there is none.
std::int64_t FileSizeInFolder(const std::string& folder, const std::string& upperName) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error)) {
    std::string name = it->path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (name != upperName) continue;
    const std::uintmax_t nSize = it->file_size(error);
    return error ? 0 : static_cast<std::int64_t>(nSize);
  }
  return 0;
}

class CLoadCounter {
public:
  CLoadCounter(const CGameFiles& files, const CGameDirectories& directories)
      : m_records(files), m_directories(directories) {}

  // The resource's data, when the directory lists it and its record is there uncompressed.
  std::optional<std::vector<std::uint8_t>> ReadLogic(std::int32_t nNumber) {
    const auto location = m_directories.Get(ResourceType::logic).GetEntry(nNumber);
    if (!location) return std::nullopt;
    std::vector<std::uint8_t> data;
    const RecordProbe probe = m_records.ReadRecord(*location, data);
    if (!probe.IsFramed() || CVolRecord::IsCompressed(m_records.GetVersion(), probe.header)) return std::nullopt;
    return data;
  }

  // The bytes the resources take once loaded; those that cannot be found take none.
  std::int64_t SizeOf(ResourceType type, const std::set<std::int32_t>& numbers) {
    std::int64_t nSize = 0;
    for (const std::int32_t nNumber : numbers) {
      const auto location = m_directories.Get(type).GetEntry(nNumber);
      if (!location) continue;
      const RecordProbe probe = m_records.Probe(*location);
      if (probe.IsFramed()) nSize += probe.header.nExpandedLength;
    }
    return nSize;
  }

  std::int32_t CountLogics() const { return m_directories.Get(ResourceType::logic).GetEntryCount(); }

private:
  CVolRecordReader m_records;
  const CGameDirectories& m_directories;
};

struct Room {
  std::int32_t nNumber = -1;
  std::vector<std::uint8_t> logic;
  LogicLoads loads;
};

// The rooms whose logic loads or draws the picture; without one, the largest logic with nothing of its own.
std::vector<Room> FindRooms(CLoadCounter& counter, std::int32_t nPicture) {
  std::vector<Room> rooms;
  Room largest;
  for (std::int32_t nNumber = 1; nNumber < counter.CountLogics(); ++nNumber) {
    std::optional<std::vector<std::uint8_t>> logic = counter.ReadLogic(nNumber);
    if (!logic) continue;
    LogicLoads loads = ScanLogicLoads(*logic, nNumber);
    if (loads.pictures.contains(nPicture)) rooms.push_back({nNumber, std::move(*logic), std::move(loads)});
    else if (logic->size() > largest.logic.size()) largest = {nNumber, std::move(*logic), {}};
  }
  if (rooms.empty() && largest.nNumber >= 0) rooms.push_back(std::move(largest));
  return rooms;
}

InterpreterLoad CountRoom(CLoadCounter& counter, const std::vector<std::uint8_t>& logic0, const Room& room,
                          std::int32_t nPicture) {
  // Without a room, logic 0 is read as for a room numbered like the picture, as most games number them.
  const std::int32_t nRoomNumber = room.loads.pictures.empty() ? nPicture : room.nNumber;
  const LogicLoads start = ScanLogicLoads(logic0, nRoomNumber);
  std::set<std::int32_t> views = start.views, sounds = start.sounds, logics = start.logics;
  views.insert(room.loads.views.begin(), room.loads.views.end());
  sounds.insert(room.loads.sounds.begin(), room.loads.sounds.end());
  logics.insert(room.loads.logics.begin(), room.loads.logics.end());
  logics.erase(0);
  logics.erase(room.nNumber);
  InterpreterLoad load;
  load.nLogic0Size = static_cast<std::int64_t>(logic0.size());
  load.nRoomLogicSize = static_cast<std::int64_t>(room.logic.size());
  load.nViewsSize = counter.SizeOf(ResourceType::view, views);
  load.nSoundsSize = counter.SizeOf(ResourceType::sound, sounds);
  load.nLogicsSize = counter.SizeOf(ResourceType::logic, logics);
  return load;
}

std::int64_t CountedSize(const InterpreterLoad& load) {
  return INTERPRETER_HEAP_SIZE - EstimatePictureRoom(load);
}

}  // namespace

std::optional<InterpreterLoad> CountInterpreterLoad(const CGameFiles& files, std::int32_t nPicture) {
  CGameDirectories directories;
  if (!directories.Read(files) || !directories.GetUnreadReason().empty()) return std::nullopt;
  CLoadCounter counter(files, directories);
  const std::optional<std::vector<std::uint8_t>> logic0 = counter.ReadLogic(0);
  if (!logic0) return std::nullopt;
  std::optional<InterpreterLoad> fullest;
  for (const Room& room : FindRooms(counter, nPicture)) {
    const InterpreterLoad load = CountRoom(counter, *logic0, room, nPicture);
    if (!fullest || CountedSize(load) > CountedSize(*fullest)) fullest = load;
  }
  if (!fullest) fullest = CountRoom(counter, *logic0, Room{}, nPicture);
  fullest->nWordsSize = FileSizeInFolder(files.GetFolder(), "WORDS.TOK");
  fullest->nObjectSize = FileSizeInFolder(files.GetFolder(), "OBJECT");
  return fullest;
}

std::optional<std::int64_t> EstimateGamePictureRoom(const CGameFiles& files, std::int32_t nPicture) {
  const std::optional<InterpreterLoad> load = CountInterpreterLoad(files, nPicture);
  if (!load) return std::nullopt;
  return EstimatePictureRoom(*load);
}
