#pragma once
// Numbers and counts of copies as every text shows them.

#include <cstdint>
#include <string>

// "1,234,567": digits grouped in threes.
std::string FormatThousands(std::int64_t nValue);

// "1 copy", "3 copies", "12,288 copies".
std::string FormatCopyCount(std::int64_t nCount);
