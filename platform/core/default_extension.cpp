#include "platform/core/default_extension.h"

std::string WithDefaultExtension(std::string_view path, std::string_view defaultExtension) {
  if (defaultExtension.starts_with('.')) defaultExtension.remove_prefix(1);
  const std::size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  const bool bHasExtension = dot != std::string_view::npos && dot > 0;
  if (defaultExtension.empty() || name.empty() || bHasExtension) return std::string(path);
  return std::string(path) + "." + std::string(defaultExtension);
}
