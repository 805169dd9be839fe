#include "ui/open_rules.h"

#include <filesystem>

#include "platform/core/file_filter.h"

OpenKind ChooseOpenKind(const std::string& path, bool bIsFolder) {
  if (bIsFolder) return OpenKind::game;
  const std::string name = std::filesystem::path(path).filename().string();
  return MatchesFilePattern(name, GAME_DIRECTORY_PATTERN) ? OpenKind::game : OpenKind::pictureFile;
}
