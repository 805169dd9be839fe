#include "document/picture_file_source.h"

#include <filesystem>

#include "model/pic_command_list.h"

bool CPictureFileSource::Load(CPicCommandList& list) { return list.LoadFromFile(m_path); }

bool CPictureFileSource::Save(CPicCommandList& list) { return list.SaveToFile(m_path); }

std::string CPictureFileSource::GetDisplayName() const {
  return std::filesystem::path(m_path).filename().string();
}
