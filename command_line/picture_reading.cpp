#include "command_line/picture_reading.h"

std::string NamePicture(const std::string& path, std::int32_t nPicture) {
  return nPicture < 0 ? path : "picture " + std::to_string(nPicture) + " of " + path;
}

std::string FormatReadFailure(const std::string& path, std::string reason) {
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  return "cannot read " + path + ": " + reason;
}
