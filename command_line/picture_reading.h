#pragma once
// How the tools name a picture, and say that it could not be read: one line
// that names it and gives the reason.

#include <cstdint>
#include <string>

// How a tool names the picture it works on: the file's path, or "picture N of
// GAME" for nPicture >= 0 in the game at path.
std::string NamePicture(const std::string& path, std::int32_t nPicture);

// "cannot read PATH: REASON", without the full stop a reason may end with.
std::string FormatReadFailure(const std::string& path, std::string reason);
