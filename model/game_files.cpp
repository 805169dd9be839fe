#include "model/game_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "system/path_text.h"

namespace fs = std::filesystem;

namespace {

const char* const VERSION_2_DIRECTORIES[RESOURCE_TYPE_COUNT] = {"LOGDIR", "PICDIR", "VIEWDIR", "SNDDIR"};

std::string ToUpper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool HasUpperCase(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isupper(c); });
}

// What stands at a name that is no regular file, in a clause: "is a folder".
std::string DescribeKind(const fs::file_status& status) {
  if (fs::is_directory(status)) return "is a folder, not a file";
  if (fs::is_fifo(status)) return "is a pipe, not a file";
  if (fs::is_block_file(status) || fs::is_character_file(status)) return "is a device, not a file";
  return "is not a regular file";
}

// The regular files of the folder by their upper-case names, and what stands
// at the other names; of names that differ only in case, the first in byte order.
bool ListFiles(const std::string& folder, std::map<std::string, std::string>& files,
               std::map<std::string, std::string>& others) {
  std::error_code error;
  fs::directory_iterator it(PathOfText(folder), error);
  if (error) return false;
  std::vector<std::pair<std::string, std::string>> names;  // name, and its kind when no regular file
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) return false;
    std::error_code typeError;
    const fs::file_status status = it->status(typeError);
    const std::string name = TextOfPath(it->path().filename());
    names.emplace_back(name, fs::is_regular_file(status) ? std::string() : DescribeKind(status));
  }
  std::sort(names.begin(), names.end());
  for (const auto& [name, kind] : names) {
    if (kind.empty()) {
      files.emplace(ToUpper(name), name);
    } else {
      others.emplace(ToUpper(name), kind);
    }
  }
  return true;
}

bool IsVersion2Directory(const std::string& upperName) {
  return std::find_if(std::begin(VERSION_2_DIRECTORIES), std::end(VERSION_2_DIRECTORIES),
                      [&](const char* name) { return upperName == name; }) != std::end(VERSION_2_DIRECTORIES);
}

// "KQ4DIR" gives "KQ4"; empty for a name that is no version 3 directory file.
std::string Version3Id(const std::string& upperName) {
  if (upperName.size() <= 3 || !upperName.ends_with("DIR") || IsVersion2Directory(upperName)) return {};
  return upperName.substr(0, upperName.size() - 3);
}

bool HasVolFile(const std::map<std::string, std::string>& files, const std::string& prefix) {
  for (std::int32_t n = 0; n < CGameFiles::VOL_COUNT; ++n) {
    if (files.count(prefix + "VOL." + std::to_string(n))) return true;
  }
  return false;
}

// Version 2 when any of its directory files is there; else the version 3
// directory file that has VOL files beside it, or any at all.
bool ChooseGame(const std::map<std::string, std::string>& files, int& nVersion, std::string& id) {
  for (const char* name : VERSION_2_DIRECTORIES) {
    if (files.count(name)) {
      nVersion = 2;
      return true;
    }
  }
  std::string fallback;
  for (const auto& [upperName, name] : files) {
    const std::string candidate = Version3Id(upperName);
    if (candidate.empty()) continue;
    if (HasVolFile(files, candidate)) {
      nVersion = 3;
      id = candidate;
      return true;
    }
    if (fallback.empty()) fallback = candidate;
  }
  nVersion = 3;
  id = fallback;
  return !fallback.empty();
}

bool Fail(std::string* pReason, std::string reason) {
  if (pReason) *pReason = std::move(reason);
  return false;
}

}  // namespace

bool CGameFiles::Find(const std::string& path, std::string* pReason) {
  std::error_code error;
  const fs::file_status status = fs::status(PathOfText(path), error);
  if (fs::is_directory(status)) return Locate(path, 0, {}, pReason);
  if (!fs::is_regular_file(status)) return Fail(pReason, path + " does not exist");
  const fs::path file = PathOfText(path);
  const std::string upperName = ToUpper(TextOfPath(file.filename()));
  const std::string folder = file.has_parent_path() ? TextOfPath(file.parent_path()) : std::string(".");
  if (IsVersion2Directory(upperName)) return Locate(folder, 2, {}, pReason);
  const std::string id = Version3Id(upperName);
  if (id.empty()) {
    return Fail(pReason, TextOfPath(file.filename()) +
                             " is no directory file of an AGI game (LOGDIR, PICDIR, VIEWDIR, SNDDIR or <ID>DIR)");
  }
  return Locate(folder, 3, id, pReason);
}

bool CGameFiles::Refresh(std::string* pReason) {
  if (m_nVersion == 0) return Fail(pReason, "no game has been found");
  return Locate(m_folder, m_nVersion, m_id, pReason);
}

bool CGameFiles::Locate(const std::string& folder, int nVersion, const std::string& id, std::string* pReason) {
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> others;
  if (!ListFiles(folder, files, others)) return Fail(pReason, "the folder " + folder + " cannot be read");
  std::string chosenId = id;
  if (nVersion == 0 && !ChooseGame(files, nVersion, chosenId)) {
    return Fail(pReason, folder + " holds no AGI game: it has no PICDIR and no <ID>DIR file");
  }
  m_folder = folder;
  m_nVersion = nVersion;
  m_id = chosenId;
  for (int type = 0; type < RESOURCE_TYPE_COUNT; ++type) {
    const auto found = files.find(nVersion == 2 ? VERSION_2_DIRECTORIES[type] : m_id + "DIR");
    m_directoryNames[type] = found == files.end() ? std::string() : found->second;
  }
  const auto named = std::find_if(m_directoryNames.begin(), m_directoryNames.end(),
                                  [](const std::string& name) { return !name.empty(); });
  m_bLowerCase = named != m_directoryNames.end() && !HasUpperCase(*named);
  const std::string volPrefix = (nVersion == 3 ? m_id : std::string()) + "VOL.";
  for (std::int32_t n = 0; n < VOL_COUNT; ++n) {
    const auto found = files.find(volPrefix + std::to_string(n));
    m_volNames[n] = found == files.end() ? std::string() : found->second;
  }
  m_otherKinds = std::move(others);
  return true;
}

std::string CGameFiles::DescribeAbsent(const std::string& name) const {
  const auto found = m_otherKinds.find(ToUpper(name));
  return name + " " + (found == m_otherKinds.end() ? std::string("is missing") : found->second);
}

std::string CGameFiles::GetSaveLockPath() const { return TextOfPath(PathOfText(m_folder) / SAVE_LOCK_NAME); }

std::string CGameFiles::GetFolderName() const {
  const fs::path folder = fs::absolute(PathOfText(m_folder)).lexically_normal();
  const std::string name = TextOfPath(folder.filename());
  return name.empty() ? TextOfPath(folder.parent_path().filename()) : name;
}

std::string CGameFiles::SpellName(const std::string& upperName) const {
  if (!m_bLowerCase) return upperName;
  std::string name = upperName;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

std::string CGameFiles::GetDirectoryPath(ResourceType type) const {
  const std::string& name = m_directoryNames[static_cast<int>(type)];
  return name.empty() ? std::string() : TextOfPath(PathOfText(m_folder) / PathOfText(name));
}

std::string CGameFiles::GetDirectoryName(ResourceType type) const {
  const std::string& name = m_directoryNames[static_cast<int>(type)];
  if (!name.empty()) return name;
  return SpellName(m_nVersion == 3 ? m_id + "DIR" : VERSION_2_DIRECTORIES[static_cast<int>(type)]);
}

std::string CGameFiles::GetVolPath(std::int32_t nVol) const {
  if (nVol < 0 || nVol >= VOL_COUNT || m_volNames[nVol].empty()) return {};
  return TextOfPath(PathOfText(m_folder) / PathOfText(m_volNames[nVol]));
}

std::string CGameFiles::GetVolName(std::int32_t nVol) const {
  if (nVol >= 0 && nVol < VOL_COUNT && !m_volNames[nVol].empty()) return m_volNames[nVol];
  return SpellName((m_nVersion == 3 ? m_id : std::string()) + "VOL." + std::to_string(nVol));
}
