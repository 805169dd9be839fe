#include "model/game_directories.h"

#include <new>
#include <span>

#include "model/number_text.h"
#include "system/random_access_file.h"
#include "system/exceptions.h"

namespace {

// Far more than four rows of 16-bit offsets can address; a larger file is no directory.
constexpr std::size_t MAX_DIRECTORY_FILE = 1 << 20;
constexpr std::size_t VERSION_3_HEADER = 2 * RESOURCE_TYPE_COUNT;
const char* const TYPE_NAMES[RESOURCE_TYPE_COUNT] = {"logic", "picture", "view", "sound"};

enum class FileRead { read, cannotOpen, tooLarge };

// A directory file is small: its length, then all of it in one read.
FileRead ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  CRandomAccessFile file;
  if (!file.Open(path.c_str(), CRandomAccessFile::modeRead)) return FileRead::cannotOpen;
  if (file.GetLength() > static_cast<std::int64_t>(MAX_DIRECTORY_FILE)) return FileRead::tooLarge;
  bytes.resize(static_cast<std::size_t>(file.GetLength()));
  bytes.resize(file.ReadAt(0, bytes.data(), static_cast<UINT>(bytes.size())));
  file.Close();
  return FileRead::read;
}

std::string DescribeFailedRead(FileRead result, const std::string& name) {
  return result == FileRead::cannotOpen ? name + " cannot be opened"
                                        : name + " is larger than " + FormatByteCount(MAX_DIRECTORY_FILE) +
                                              ", too large for a directory";
}

bool Fail(std::string* pReason, std::string reason) {
  if (pReason) *pReason = std::move(reason);
  return false;
}

// Where each of the four directories of a version 3 file begins, and the
// file's end: false, with the reason, for offsets out of order or past the end.
bool FindVersion3Bounds(const std::vector<std::uint8_t>& bytes, const std::string& name,
                        std::size_t (&bounds)[RESOURCE_TYPE_COUNT + 1], std::string* pReason) {
  for (int type = 0; type < RESOURCE_TYPE_COUNT; ++type) bounds[type] = bytes[2 * type] | bytes[2 * type + 1] << 8;
  bounds[RESOURCE_TYPE_COUNT] = bytes.size();
  for (int type = 0; type < RESOURCE_TYPE_COUNT; ++type) {
    if (bounds[type] > bytes.size()) {
      return Fail(pReason, name + ": the " + TYPE_NAMES[type] + " directory's offset " +
                               FormatThousands(static_cast<std::int64_t>(bounds[type])) + " lies past its end (" +
                               FormatByteCount(static_cast<std::int64_t>(bytes.size())) + ")");
    }
    if (bounds[type] < (type == 0 ? VERSION_3_HEADER : bounds[type - 1])) {
      return Fail(pReason, name + ": the " + TYPE_NAMES[type] + " directory's offset is out of order (offsets " +
                               std::to_string(bounds[0]) + ", " + std::to_string(bounds[1]) + ", " +
                               std::to_string(bounds[2]) + ", " + std::to_string(bounds[3]) + ")");
    }
  }
  return true;
}

}  // namespace

bool CGameDirectories::Read(const CGameFiles& files, std::string* pReason, Scope scope) {
  try {
    *this = CGameDirectories();
    return files.GetVersion() == 3 ? ReadVersion3(files, pReason) : ReadVersion2(files, pReason, scope);
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}

bool CGameDirectories::ReadVersion2(const CGameFiles& files, std::string* pReason, Scope scope) {
  for (int type = 0; type < RESOURCE_TYPE_COUNT; ++type) {
    const auto resourceType = static_cast<ResourceType>(type);
    if (scope == picturesOnly && resourceType != ResourceType::picture) continue;
    const std::string path = files.GetDirectoryPath(resourceType);
    const std::string name = files.GetDirectoryName(resourceType);
    const bool bPictures = resourceType == ResourceType::picture;
    if (path.empty()) {
      if (bPictures) return Fail(pReason, "the game has no " + name);
      continue;
    }
    m_bHasFile[type] = true;
    std::vector<std::uint8_t> bytes;
    const FileRead result = ReadWholeFile(path, bytes);
    if (result != FileRead::read) {
      if (bPictures) return Fail(pReason, DescribeFailedRead(result, name));
      if (m_unreadReason.empty()) m_unreadReason = DescribeFailedRead(result, name);
      continue;
    }
    m_directories[type] = CResourceDirectory(bytes);
    m_nFileSizes[type] = bytes.size();
    if (bPictures) {
      m_pictureFilePath = path;
      m_pictureFileBytes = std::move(bytes);
      NoteStrayBytes(name);
    }
  }
  return true;
}

bool CGameDirectories::ReadVersion3(const CGameFiles& files, std::string* pReason) {
  const std::string path = files.GetDirectoryPath(ResourceType::picture);
  const std::string name = files.GetDirectoryName(ResourceType::picture);
  if (path.empty()) return Fail(pReason, "the game has no " + name);
  std::vector<std::uint8_t> bytes;
  const FileRead result = ReadWholeFile(path, bytes);
  if (result != FileRead::read) return Fail(pReason, DescribeFailedRead(result, name));
  if (bytes.size() < VERSION_3_HEADER) {
    return Fail(pReason, name + " is " + FormatByteCount(static_cast<std::int64_t>(bytes.size())) +
                             " long, too short for the offsets of its four directories");
  }
  std::size_t bounds[RESOURCE_TYPE_COUNT + 1];
  if (!FindVersion3Bounds(bytes, name, bounds, pReason)) return false;
  for (int type = 0; type < RESOURCE_TYPE_COUNT; ++type) {
    m_directories[type] = CResourceDirectory(std::span(bytes).subspan(bounds[type], bounds[type + 1] - bounds[type]));
    m_bHasFile[type] = true;
    m_nFileSizes[type] = bounds[type + 1] - bounds[type];
  }
  m_pictureFilePath = path;
  m_pictureFileBytes = std::move(bytes);
  m_nPictureStart = bounds[static_cast<int>(ResourceType::picture)];
  NoteStrayBytes("the picture directory in " + name);
  return true;
}

std::string CGameDirectories::DescribeChangeSince(const CGameDirectories& opened, const CGameFiles& files) const {
  for (int type = 0; type < RESOURCE_TYPE_COUNT; ++type) {
    std::string change = DescribeChangeOf(static_cast<ResourceType>(type), opened, files);
    if (!change.empty()) return change;
  }
  return {};
}

std::string CGameDirectories::DescribeChangeOf(ResourceType type, const CGameDirectories& opened,
                                               const CGameFiles& files) const {
  const auto n = static_cast<std::size_t>(type);
  if (!opened.m_bHasFile[n]) return {};
  const bool bVersion3 = files.GetVersion() == 3;
  const std::string name = bVersion3 ? "the " + std::string(TYPE_NAMES[n]) + " directory in " +
                                           files.GetDirectoryName(type)
                                     : files.GetDirectoryName(type);
  if (!m_bHasFile[n]) return files.DescribeAbsent(files.GetDirectoryName(type));
  // An unreadable one is named by GetUnreadReason.
  if (!m_unreadReason.empty()) return {};
  if (m_nFileSizes[n] == 0 && opened.m_nFileSizes[n] != 0) {
    return name + " is empty, though it held " + FormatByteCount(static_cast<std::int64_t>(opened.m_nFileSizes[n])) +
           " when the game was opened";
  }
  const std::int32_t nStray = Get(type).GetStrayByteCount();
  if (nStray != opened.Get(type).GetStrayByteCount()) {
    return name + " ends in " + FormatByteCount(nStray) + " that make no whole entry of 3 bytes";
  }
  return {};
}

void CGameDirectories::NoteStrayBytes(const std::string& where) {
  const std::int32_t nStray = Get(ResourceType::picture).GetStrayByteCount();
  if (nStray == 0) return;
  m_notes.push_back(where + " ends in " + FormatByteCount(nStray) +
                    " that make no whole entry of 3 bytes; they are left as they are");
}

std::vector<std::uint8_t> CGameDirectories::GetPictureFileWithEntry(std::int32_t nNumber,
                                                                   const ResourceLocation& location) const {
  try {
    std::vector<std::uint8_t> bytes = m_pictureFileBytes;
    const auto entry = CResourceDirectory::EncodeEntry(location);
    const std::size_t nAt = m_nPictureStart + static_cast<std::size_t>(nNumber) * CResourceDirectory::ENTRY_SIZE;
    std::copy(entry.begin(), entry.end(), bytes.begin() + static_cast<std::ptrdiff_t>(nAt));
    return bytes;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
}
