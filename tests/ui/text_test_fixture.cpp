/*
 * Turns raw picture bytes into a loaded command list by way of a temporary file, and walks a list
 * from its start to read it back as bytes or offsets.
 */
#include "text_test_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string>

#include "model/pic_command_list.h"

namespace {

// The process number keeps parallel test programs apart, and the atomic counter separates calls
// within one process.
std::filesystem::path MakeUniqueDirectory() {
  static std::atomic<int> s_nNext{0};
  const std::string name = "quorvel-ui-text-" + std::to_string(::getpid()) + "-" + std::to_string(s_nNext++);
  std::filesystem::path directory = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(directory);
  return directory;
}

}  // namespace

// The directory is declared before the path and so is initialised first, which the path built from
// it needs.
CTempPicture::CTempPicture(const PictureBytes& bytes)
    : m_directory(MakeUniqueDirectory()), m_path(m_directory / "picture.001") {
  std::ofstream file(m_path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    throw std::runtime_error("cannot write " + m_path.string());
  }
}

CTempPicture::~CTempPicture() {
  std::error_code error;
  // The error_code form reports a failed removal without throwing, since an exception must not
  // leave a destructor.
  std::filesystem::remove_all(m_directory, error);
}

bool LoadPictureBytes(CPicCommandList& list, const PictureBytes& bytes) {
  const CTempPicture picture(bytes);
  return list.LoadFromFile(picture.GetPath().string());
}

PictureBytes GetListBytes(CPicCommandList& list) {
  PictureBytes bytes;
  // Reading moves the list's own cursor, so it is rewound first and ends past the last command.
  list.RewindCursor();
  while (const CPicCommand* command = list.NextCommand()) {
    bytes.push_back(command->GetOpcode());
    for (const std::uint8_t value : command->GetArguments()) {
      bytes.push_back(value);
    }
  }
  return bytes;
}

std::vector<std::int32_t> GetListOffsets(CPicCommandList& list) {
  std::vector<std::int32_t> offsets;
  list.RewindCursor();
  while (const CPicCommand* command = list.NextCommand()) {
    offsets.push_back(command->GetOffset());
  }
  return offsets;
}
