#pragma once
// Numbers as every text shows them, the messages of the game layer and the
// windows' texts alike.

#include <cstdint>
#include <string>

// "1,234,567": digits grouped in threes.
std::string FormatThousands(std::int64_t nValue);
// "1 byte", "2,922 bytes".
std::string FormatByteCount(std::int64_t nBytes);
