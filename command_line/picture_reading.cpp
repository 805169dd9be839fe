#include "command_line/picture_reading.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

std::string NamePicture(const std::string& path, std::int32_t nPicture) {
  return nPicture < 0 ? path : "picture " + std::to_string(nPicture) + " of " + path;
}

std::string FormatReadFailure(const std::string& path, std::string reason) {
  if (!reason.empty() && reason.back() == '.') reason.pop_back();
  return "cannot read " + path + ": " + reason;
}

std::string DescribeUnreadablePicture(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? "no such file" : std::strerror(errno);
  if (S_ISDIR(status.st_mode)) return "not a regular file but a folder; a game's picture is taken with --picture N";
  if (!S_ISREG(status.st_mode)) return "not a regular file";
  return "it cannot be opened, or it is no picture (a picture begins with a command byte F0-FF)";
}
