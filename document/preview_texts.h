#pragma once
// What a preview says of the request that the fields hold: how many copies
// Repeat would make, and how large the picture would then be against what a
// game can store.

#include <cstdint>
#include <optional>
#include <string>

// "Repeat makes 3 copies", "Repeat makes 403,101 copies".
std::string FormatCopiesText(std::int64_t nCount);

// "1,234 of 65,535 bytes", or the size the previewed Repeat leaves: "1,300 of
// 65,535 bytes after Repeat".
std::string FormatSizeText(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat);
// The size warns when the picture, or the picture after the previewed Repeat, is too large for a game.
bool IsSizeWarning(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat);
