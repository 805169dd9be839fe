#pragma once
// How the tools say that a picture could not be read: one line that names it
// and gives the reason.

#include <cstdint>
#include <string>

// How a tool names the picture it works on: the file's path, or "picture N of
// GAME" for nPicture >= 0 in the game at path.
std::string NamePicture(const std::string& path, std::int32_t nPicture);

// "cannot read PATH: REASON", without the full stop a reason may end with.
std::string FormatReadFailure(const std::string& path, std::string reason);

// Why the reader found no picture at path: no such file, a folder (which may
// hold a game), no regular file, or one that cannot be opened or does not
// begin like a picture.
std::string DescribeUnreadablePicture(const std::string& path);
