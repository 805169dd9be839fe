#include "platform/core/path_case.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

namespace fs = std::filesystem;

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

// folder/entry for the one entry of folder that is name in another case.
std::optional<fs::path> OnlyEntryIgnoringCase(const fs::path& folder, const std::string& name) {
  std::error_code error;
  fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
  if (error) return std::nullopt;
  std::optional<fs::path> found;
  for (const fs::directory_entry& entry : entries) {
    if (!SameIgnoringCase(entry.path().filename().string(), name)) continue;
    if (found.has_value()) return std::nullopt;
    found = folder / entry.path().filename();
  }
  return found;
}

}  // namespace

std::string FindPathIgnoringCase(const std::string& path) {
  std::error_code error;
  if (path.empty() || fs::exists(path, error)) return path;
  const fs::path whole(path);
  fs::path found = whole.root_path();
  for (const fs::path& part : whole.relative_path()) {
    fs::path next = found / part;
    if (!fs::exists(next, error)) {
      const std::optional<fs::path> entry = OnlyEntryIgnoringCase(found, part.string());
      if (!entry.has_value()) return path;
      next = *entry;
    }
    found = std::move(next);
  }
  return found.string();
}
