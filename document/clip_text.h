#pragma once
// The plain-text form of copied commands, for a text editor: each command's
// list line and its bytes in hexadecimal, one command a line.

#include <cstdint>
#include <string>

class CPicCommand;

// "2. Fill\tF8 0A 14\n" for each of the nLength commands from first on.
std::string FormatClipText(const CPicCommand& first, std::int32_t nLength);
