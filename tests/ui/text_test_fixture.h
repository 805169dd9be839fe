#pragma once
// Builds command lists from raw picture bytes through a small temporary file,
// and reads a list back as bytes and offsets, for the helper tests.

#include <cstdint>
#include <filesystem>
#include <vector>

class CPicCommandList;

using PictureBytes = std::vector<std::uint8_t>;

// A picture file in a directory of its own, removed with the object.
class CTempPicture {
public:
  explicit CTempPicture(const PictureBytes& bytes);
  CTempPicture(const CTempPicture&) = delete;
  CTempPicture& operator=(const CTempPicture&) = delete;
  ~CTempPicture();

  const std::filesystem::path& GetPath() const { return m_path; }

private:
  std::filesystem::path m_directory;
  std::filesystem::path m_path;
};

// Loads the bytes into the list; false when the model refuses them.
bool LoadPictureBytes(CPicCommandList& list, const PictureBytes& bytes);

// The stream the list would write: each opcode followed by its arguments.
PictureBytes GetListBytes(CPicCommandList& list);
std::vector<std::int32_t> GetListOffsets(CPicCommandList& list);
