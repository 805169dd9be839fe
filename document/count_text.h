#pragma once
// Counts of copies as every text shows them.

#include <cstdint>
#include <string>

#include "model/number_text.h"

// "1 copy", "3 copies", "12,288 copies".
std::string FormatCopyCount(std::int64_t nCount);

// "1 command", "4 commands".
std::string FormatCommandCount(std::int64_t nCount);
