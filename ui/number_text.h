#pragma once
// Numbers as the texts show them.

#include <cstdint>
#include <string>

// "1,234,567": digits grouped in threes.
std::string FormatThousands(std::int64_t nValue);
