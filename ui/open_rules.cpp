#include "ui/open_rules.h"

#include <filesystem>
#include <system_error>

#include "platform/core/file_filter.h"

OpenKind ChooseOpenKind(const std::string& path, bool bIsFolder) {
  if (bIsFolder) return OpenKind::game;
  const std::string name = std::filesystem::path(path).filename().string();
  return MatchesFilePattern(name, GAME_DIRECTORY_PATTERN) ? OpenKind::game : OpenKind::pictureFile;
}

std::string ChooserStartFolder(const std::string& openFolder) {
  if (openFolder.empty()) return {};
  // A folder renamed or removed since leaves the chooser as near to it as there is.
  std::filesystem::path folder(openFolder);
  std::error_code error;
  while (!std::filesystem::is_directory(folder, error) && folder.has_relative_path()) folder = folder.parent_path();
  return folder.string();
}

std::size_t OpenFilterIndex(std::optional<std::size_t> chosenLast, bool bGameOpen) {
  if (chosenLast.has_value()) return *chosenLast;
  return bGameOpen ? OPEN_FILTER_GAMES : OPEN_FILTER_PICTURES;
}
