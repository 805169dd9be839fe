#include "tests/support/game_fixtures.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "model/agi_game.h"

namespace fs = std::filesystem;

namespace {

const char* const V2_DIRECTORIES[REFERENCE_TYPE_COUNT] = {"LOGDIR", "PICDIR", "VIEWDIR", "SNDDIR"};

ReferenceResource MakeResource(int nVol, const Bytes& data) {
  return {static_cast<std::uint8_t>(nVol), static_cast<int>(data.size()), data};
}

// The directory file of the type and where the type's row begins in it.
std::pair<std::string, std::size_t> LocateDirectory(const std::string& folder, int nType) {
  const std::string v2 = FindFileInAnyCase(folder, V2_DIRECTORIES[nType]);
  if (!v2.empty()) return {v2, 0};
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name.size() > 3 && name.ends_with("DIR")) {
      const Bytes bytes = ReadFileBytes(entry.path().string());
      return {entry.path().string(), static_cast<std::size_t>(bytes[2 * nType] | bytes[2 * nType + 1] << 8)};
    }
  }
  throw std::runtime_error("no directory in " + folder);
}

}  // namespace

const GameVariant GAME_VARIANTS[3] = {{"version 2", 2, false}, {"version 3", 3, false}, {"version 3 packed", 3, true}};

std::string SmallGameVolPath(const std::string& folder, int nVersion, int nVol) {
  return folder + (nVersion == 3 ? "/XYVOL." : "/VOL.") + std::to_string(nVol);
}

Bytes WithCommand(const Bytes& picture, const Bytes& command) {
  Bytes bytes = picture;
  bytes.insert(bytes.end() - 1, command.begin(), command.end());
  return bytes;
}

Bytes WithFills(Bytes picture, int nFills) {
  for (int i = 0; i < nFills; ++i) picture = WithCommand(picture, {0xF8, static_cast<std::uint8_t>(i), 0x40});
  return picture;
}

Bytes ReadGamePicture(const std::string& folder, int nNumber) {
  CAgiGame game;
  if (!game.Open(folder)) return {};
  return game.ReadPicture(nNumber).bytes;
}

ReferenceGame MakeSmallGame(int nVersion, bool bPacked) {
  ReferenceGame game;
  game.resources[0][0] = MakeResource(0, Bytes(30, 0x11));
  game.resources[0][3] = MakeResource(1, Bytes(12, 0x33));
  game.resources[1][1] = MakeResource(0, {0xF0, 0x04, 0xF8, 0x10, 0x20, 0xFF});
  game.resources[1][2] = MakeResource(0, {0xF0, 0x0C, 0xF2, 0x03, 0xF6, 0x01, 0x02, 0x30, 0x40, 0xF1, 0xFF});
  game.resources[1][5] = MakeResource(1, {0xF0, 0x01, 0xF7, 0x10, 0x10, 0x22, 0x33, 0xFF});
  game.resources[2][0] = MakeResource(0, Bytes(25, 0x44));
  game.resources[2][1] = MakeResource(1, Bytes(9, 0x55));
  game.resources[3][2] = MakeResource(0, Bytes(7, 0x66));
  // WriteSmallGame clears its entry, so that its record becomes free room.
  game.resources[0][9] = MakeResource(0, Bytes(35, 0x99));
  return nVersion == 3 ? game.ToVersion3("XY", bPacked) : game;
}

std::string WriteGame(const CTempFolder& folder, const std::string& name, const ReferenceGame& game, bool bLowerCase) {
  const fs::path path = folder.GetPath() / name;
  fs::create_directories(path);
  game.Write(path.string(), bLowerCase);
  return path.string();
}

std::string WriteSmallGame(const CTempFolder& folder, const std::string& name, int nVersion, bool bPacked,
                           bool bLowerCase) {
  const std::string path = WriteGame(folder, name, MakeSmallGame(nVersion, bPacked), bLowerCase);
  SetEntry(path, 0, 9, {0xFF, 0xFF, 0xFF});
  return path;
}

std::string CopyGame(const std::string& source, const CTempFolder& folder, const std::string& name) {
  const fs::path path = folder.GetPath() / name;
  fs::create_directories(path);
  for (const auto& entry : fs::directory_iterator(source)) {
    const fs::path target = path / entry.path().filename();
    fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
  }
  return path.string();
}

ResourceLocation EntryOf(const std::string& folder, int nType, int nNumber) {
  const auto [path, nStart] = LocateDirectory(folder, nType);
  const Bytes bytes = ReadFileBytes(path);
  const std::size_t nAt = nStart + static_cast<std::size_t>(nNumber) * 3;
  if (nAt + 3 > bytes.size() || (bytes[nAt] == 0xFF && bytes[nAt + 1] == 0xFF && bytes[nAt + 2] == 0xFF)) {
    return {-1, 0};
  }
  return {bytes[nAt] >> 4, (bytes[nAt] & 0x0F) << 16 | bytes[nAt + 1] << 8 | bytes[nAt + 2]};
}

void SetEntry(const std::string& folder, int nType, int nNumber, const Bytes& entry) {
  const auto [path, nStart] = LocateDirectory(folder, nType);
  PatchFile(path, nStart + static_cast<std::size_t>(nNumber) * 3, entry);
}

void PatchFile(const std::string& path, std::size_t nOffset, const Bytes& bytes) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(nOffset));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot patch " + path);
}

void PatchPictureRecord(const std::string& folder, int nVersion, int nPicture, std::size_t nAt, const Bytes& bytes) {
  const ResourceLocation location = EntryOf(folder, REFERENCE_PICTURES, nPicture);
  PatchFile(SmallGameVolPath(folder, nVersion, location.nVol), static_cast<std::size_t>(location.nOffset) + nAt, bytes);
}

void ResizeFile(const std::string& path, std::size_t nSize) {
  fs::resize_file(path, nSize);
}

std::int64_t TotalVolSize(const std::string& folder) {
  std::int64_t nTotal = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find("VOL.") != std::string::npos ||
        entry.path().filename().string().find("vol.") != std::string::npos) {
      nTotal += static_cast<std::int64_t>(entry.file_size());
    }
  }
  return nTotal;
}
