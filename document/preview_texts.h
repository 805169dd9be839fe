#pragma once
// What a preview says of the request that the fields hold: how many copies
// Repeat would make, and how large the picture would then be against what a
// game can store.

#include <cstdint>
#include <optional>
#include <string>

struct PreviewCopies;

// "Repeat makes 3 copies", "Repeat makes 403,101 copies".
std::string FormatCopiesText(std::int64_t nCount);

// "1,234 of 65,535 bytes", or the size the previewed Repeat leaves: "1,300 of
// 65,535 bytes after Repeat".
std::string FormatSizeText(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat);
// The size warns when the picture, or the picture after the previewed Repeat, is too large for a game.
bool IsSizeWarning(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat);

// What the preview of a picture of nSize bytes says, as the picture window's
// status bar and quorvel-repeat --dry-run show it.
struct PreviewTexts {
  std::string copies;  // empty when nothing is previewed
  std::string size;    // after Repeat when something is previewed
  bool bSizeWarning = false;
};
PreviewTexts DescribePreview(const PreviewCopies* pPreview, std::int64_t nSize);
