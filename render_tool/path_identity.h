#pragma once
// Whether two names reach one file, whatever their spelling and whether the
// file exists yet, and whether the system refuses a name as too long.

#include <string>

// True for one file under two names: "n.png", "./n.png", "a/../n.png", a link
// to it (followed as the writer follows it) or a second hard link. False when
// either name is empty.
bool IsSameFile(const std::string& first, const std::string& second);

// True when the whole name or one of its parts is longer than the system takes.
bool IsNameTooLong(const std::string& path);
