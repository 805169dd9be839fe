#pragma once
// Numbers as every text shows them, the messages of the game layer and the
// windows' texts alike.

#include <chrono>
#include <cstdint>
#include <string>

// "1,234,567": digits grouped in threes.
std::string FormatThousands(std::int64_t nValue);
// "1 byte", "2,922 bytes".
std::string FormatByteCount(std::int64_t nBytes);
// "5 seconds", "0.2 seconds", "1 second".
std::string FormatSeconds(std::chrono::milliseconds wait);
