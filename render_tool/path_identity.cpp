#include "render_tool/path_identity.h"

#include <filesystem>
#include <system_error>

#include "system/native_file.h"
#include "system/path_text.h"

namespace {

namespace fs = std::filesystem;

// As many links as the system follows in one name.
constexpr int MAX_LINK_DEPTH = 40;

// Where a write to path lands: links at its end are followed, the folders that
// exist are made canonical, and the rest is normalised by its spelling.
fs::path ResolveWriteTarget(const std::string& path) {
  std::error_code error;
  fs::path current = fs::absolute(PathOfText(path), error);
  for (int nDepth = 0; nDepth < MAX_LINK_DEPTH && fs::is_symlink(fs::symlink_status(current, error)); ++nDepth) {
    const fs::path link = fs::read_symlink(current, error);
    if (error) break;
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  const fs::path resolved = fs::weakly_canonical(current, error);
  return error ? current.lexically_normal() : resolved;
}

}  // namespace

bool IsSameFile(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return false;
  std::error_code error;
  return fs::equivalent(PathOfText(first), PathOfText(second), error) ||
         ResolveWriteTarget(first) == ResolveWriteTarget(second);
}

bool IsNameTooLong(const std::string& path) {
  return NativeIsNameTooLong(path);
}
