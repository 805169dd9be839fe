#pragma once
// Numbers in the texts of the game layer: reasons why a picture cannot be
// read and messages of a refused save, all in sentences a message box can show.

#include <cstdint>
#include <string>

// "65,535": digits grouped in threes.
std::string FormatGameCount(std::int64_t nValue);
// "1 byte", "2,922 bytes".
std::string FormatByteCount(std::int64_t nBytes);
