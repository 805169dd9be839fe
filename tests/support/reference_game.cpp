#include "tests/support/reference_game.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "model/game_files.h"

namespace fs = std::filesystem;

namespace {

const char* const V2_DIRECTORIES[REFERENCE_TYPE_COUNT] = {"LOGDIR", "PICDIR", "VIEWDIR", "SNDDIR"};

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The directories of the game, each as its row of entries, and the VOL prefix.
struct Layout {
  int nVersion = 2;
  std::string volPrefix;
  std::array<Bytes, REFERENCE_TYPE_COUNT> directories;
  std::map<int, std::optional<Bytes>> vols;  // read on first use; nothing for a missing file
};

Layout ReadLayout(const std::string& folder) {
  Layout layout;
  bool bFound = false;
  for (int type = 0; type < REFERENCE_TYPE_COUNT; ++type) {
    const std::string path = FindFileInAnyCase(folder, V2_DIRECTORIES[type]);
    if (path.empty()) continue;
    layout.directories[type] = ReadBytes(path);
    bFound = true;
  }
  if (bFound) return layout;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = Upper(entry.path().filename().string());
    if (name.size() <= 3 || !name.ends_with("DIR")) continue;
    const Bytes bytes = ReadBytes(entry.path().string());
    layout.nVersion = 3;
    layout.volPrefix = name.substr(0, name.size() - 3);
    std::size_t bounds[REFERENCE_TYPE_COUNT + 1];
    for (int type = 0; type < REFERENCE_TYPE_COUNT; ++type) bounds[type] = bytes[2 * type] | bytes[2 * type + 1] << 8;
    bounds[REFERENCE_TYPE_COUNT] = bytes.size();
    for (int type = 0; type < REFERENCE_TYPE_COUNT; ++type) {
      layout.directories[type] = Bytes(bytes.begin() + static_cast<long>(bounds[type]),
                                       bytes.begin() + static_cast<long>(bounds[type + 1]));
    }
    return layout;
  }
  throw std::runtime_error("no game in " + folder);
}

// The whole record at the entry, or nothing when it cannot be framed.
std::optional<Bytes> ReadRecord(const std::string& folder, Layout& layout, const std::uint8_t* pEntry) {
  const int nVol = pEntry[0] >> 4;
  const std::size_t nOffset = (pEntry[0] & 0x0F) << 16 | pEntry[1] << 8 | pEntry[2];
  if (!layout.vols.count(nVol)) {
    const std::string path = FindFileInAnyCase(folder, layout.volPrefix + "VOL." + std::to_string(nVol));
    layout.vols[nVol] = path.empty() ? std::nullopt : std::optional<Bytes>(ReadBytes(path));
  }
  if (!layout.vols[nVol]) return std::nullopt;
  const Bytes& vol = *layout.vols[nVol];
  const std::size_t nHeader = layout.nVersion == 3 ? 7 : 5;
  if (nOffset + nHeader > vol.size() || vol[nOffset] != 0x12 || vol[nOffset + 1] != 0x34) return std::nullopt;
  const std::size_t nStored = layout.nVersion == 3 ? vol[nOffset + 5] | vol[nOffset + 6] << 8
                                                   : vol[nOffset + 3] | vol[nOffset + 4] << 8;
  if (nOffset + nHeader + nStored > vol.size()) return std::nullopt;
  return Bytes(vol.begin() + static_cast<long>(nOffset), vol.begin() + static_cast<long>(nOffset + nHeader + nStored));
}

void AppendEntry(Bytes& directory, int nNumber, int nVol, std::size_t nOffset) {
  if (nOffset >= (1u << 20)) throw std::runtime_error("a record past the reach of an entry");
  if (directory.size() < static_cast<std::size_t>(nNumber + 1) * 3) directory.resize((nNumber + 1) * 3, 0xFF);
  directory[nNumber * 3] = static_cast<std::uint8_t>(nVol << 4 | nOffset >> 16);
  directory[nNumber * 3 + 1] = static_cast<std::uint8_t>(nOffset >> 8);
  directory[nNumber * 3 + 2] = static_cast<std::uint8_t>(nOffset);
}

}  // namespace

std::string FindFileInAnyCase(const std::string& folder, const std::string& upperName) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && Upper(entry.path().filename().string()) == upperName) {
      names.push_back(entry.path().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names.empty() ? std::string() : names.front();
}

std::map<std::string, Bytes> ReadAllFiles(const std::string& folder) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() == CGameFiles::SAVE_LOCK_NAME) continue;
    files[entry.path().filename().string()] = entry.is_regular_file() ? ReadBytes(entry.path().string()) : Bytes{};
  }
  return files;
}

ReferenceSnapshot SnapshotEntries(const std::string& folder) {
  Layout layout = ReadLayout(folder);
  ReferenceSnapshot snapshot;
  for (int type = 0; type < REFERENCE_TYPE_COUNT; ++type) {
    const Bytes& directory = layout.directories[type];
    for (std::size_t n = 0; n + 3 <= directory.size(); n += 3) {
      ReferenceEntry entry{Bytes(directory.begin() + static_cast<long>(n), directory.begin() + static_cast<long>(n + 3)),
                           {}};
      if (entry.entry != Bytes{0xFF, 0xFF, 0xFF}) {
        entry.record = ReadRecord(folder, layout, directory.data() + n).value_or(Bytes{});
      }
      snapshot[{type, static_cast<int>(n / 3)}] = entry;
    }
  }
  return snapshot;
}

ReferenceGame ReferenceGame::Read(const std::string& folder) {
  Layout layout = ReadLayout(folder);
  ReferenceGame game;
  game.nVersion = layout.nVersion;
  game.id = layout.volPrefix;
  for (int type = 0; type < REFERENCE_TYPE_COUNT; ++type) {
    const Bytes& directory = layout.directories[type];
    for (std::size_t n = 0; n + 3 <= directory.size(); n += 3) {
      const auto record = ReadRecord(folder, layout, directory.data() + n);
      if (!record || Bytes(directory.begin() + static_cast<long>(n), directory.begin() + static_cast<long>(n + 3)) ==
                         Bytes{0xFF, 0xFF, 0xFF}) {
        continue;
      }
      const std::size_t nHeader = layout.nVersion == 3 ? 7 : 5;
      ReferenceResource resource{(*record)[2], (*record)[3] | (*record)[4] << 8,
                                 Bytes(record->begin() + static_cast<long>(nHeader), record->end())};
      game.resources[type][static_cast<int>(n / 3)] = std::move(resource);
    }
  }
  return game;
}

void ReferenceGame::Write(const std::string& folder, bool bLowerCase) const {
  const auto name = [bLowerCase](const std::string& upper) { return bLowerCase ? Lower(upper) : upper; };
  std::map<int, Bytes> vols;
  std::array<Bytes, REFERENCE_TYPE_COUNT> directories;
  for (int type = 0; type < REFERENCE_TYPE_COUNT; ++type) {
    for (const auto& [nNumber, resource] : resources[type]) {
      const int nVol = resource.nVolByte & 0x0F;
      Bytes& vol = vols[nVol];
      AppendEntry(directories[type], nNumber, nVol, vol.size());
      vol.insert(vol.end(), {0x12, 0x34, resource.nVolByte, static_cast<std::uint8_t>(resource.nExpandedLength),
                             static_cast<std::uint8_t>(resource.nExpandedLength >> 8)});
      if (nVersion == 3) {
        vol.push_back(static_cast<std::uint8_t>(resource.stored.size()));
        vol.push_back(static_cast<std::uint8_t>(resource.stored.size() >> 8));
      }
      vol.insert(vol.end(), resource.stored.begin(), resource.stored.end());
    }
  }
  const std::string prefix = nVersion == 3 ? id : std::string();
  for (const auto& [nVol, bytes] : vols) WriteBytes(folder + "/" + name(prefix + "VOL." + std::to_string(nVol)), bytes);
  if (nVersion == 2) {
    for (int type = 0; type < REFERENCE_TYPE_COUNT; ++type) {
      WriteBytes(folder + "/" + name(V2_DIRECTORIES[type]), directories[type]);
    }
    return;
  }
  Bytes file(8);
  for (int type = 0; type < REFERENCE_TYPE_COUNT; ++type) {
    file[2 * type] = static_cast<std::uint8_t>(file.size());
    file[2 * type + 1] = static_cast<std::uint8_t>(file.size() >> 8);
    file.insert(file.end(), directories[type].begin(), directories[type].end());
  }
  WriteBytes(folder + "/" + name(id + "DIR"), file);
}

ReferenceGame ReferenceGame::ToVersion3(const std::string& newId, bool bPack) const {
  ReferenceGame game = *this;
  game.nVersion = 3;
  game.id = newId;
  for (auto& [nNumber, resource] : game.resources[REFERENCE_PICTURES]) {
    const auto packed = bPack ? PackReferencePicture(resource.stored) : std::nullopt;
    if (!packed) continue;
    resource.nVolByte |= 0x80;
    resource.stored = *packed;
  }
  return game;
}

std::string DescribeOtherChanges(const ReferenceSnapshot& before, const ReferenceSnapshot& after, int nNumber) {
  std::ostringstream problem;
  for (const auto& [key, entry] : before) {
    if (key == std::make_pair(REFERENCE_PICTURES, nNumber)) continue;
    const auto found = after.find(key);
    if (found == after.end()) {
      problem << "entry " << key.second << " of directory " << key.first << " is gone; ";
    } else if (found->second != entry) {
      problem << "entry " << key.second << " of directory " << key.first << " changed; ";
    }
  }
  if (after.size() != before.size()) problem << "the directories hold " << after.size() << " entries, not " << before.size();
  return problem.str();
}

std::optional<Bytes> PackReferencePicture(const Bytes& bytes) {
  std::vector<std::uint8_t> nibbles;
  bool bColourNext = false;
  for (std::uint8_t byte : bytes) {
    if (bColourNext) {
      if (byte > 0x0F) return std::nullopt;
      nibbles.push_back(byte);
      bColourNext = false;
    } else {
      nibbles.push_back(byte >> 4);
      nibbles.push_back(byte & 0x0F);
      bColourNext = byte == 0xF0 || byte == 0xF2;
    }
  }
  if (bColourNext) return std::nullopt;
  if (nibbles.size() % 2 != 0) nibbles.push_back(0);
  Bytes packed;
  for (std::size_t i = 0; i < nibbles.size(); i += 2) {
    packed.push_back(static_cast<std::uint8_t>(nibbles[i] << 4 | nibbles[i + 1]));
  }
  return packed;
}

Bytes ExpandReferencePicture(const Bytes& packed, int nExpandedLength) {
  std::vector<std::uint8_t> nibbles;
  for (std::uint8_t byte : packed) {
    nibbles.push_back(byte >> 4);
    nibbles.push_back(byte & 0x0F);
  }
  Bytes bytes;
  std::size_t n = 0;
  bool bColourNext = false;
  while (static_cast<int>(bytes.size()) < nExpandedLength) {
    if (bColourNext) {
      if (n + 1 > nibbles.size()) break;
      bytes.push_back(nibbles[n++]);
      bColourNext = false;
    } else {
      if (n + 2 > nibbles.size()) break;
      bytes.push_back(static_cast<std::uint8_t>(nibbles[n] << 4 | nibbles[n + 1]));
      n += 2;
      bColourNext = bytes.back() == 0xF0 || bytes.back() == 0xF2;
    }
  }
  return bytes;
}
