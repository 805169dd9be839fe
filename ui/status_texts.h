#pragma once
// The texts of the picture window's status bar: the copies of the previewed
// request, the pixel under the pointer, the picture's size against what a
// game can store, and why a selected fill changed nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "model/picture_renderer.h"

// "Repeat makes 3 copies", "... at least 10,000 copies" when bMore.
std::string FormatCopiesText(std::int32_t nCount, bool bMore);

// The AGI name of colour 0–15.
const char* AgiColourName(std::uint8_t colour);

// "x 12, y 40: visual 15, priority 4".
std::string FormatPointerText(int x, int y, std::uint8_t visual, std::uint8_t priority);

// "1,234 of 65,535 bytes", or the size the previewed Repeat leaves: "1,300 of
// 65,535 bytes after Repeat", "at least 1,300 ..." when bAtLeast.
std::string FormatSizeText(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat, bool bAtLeast = false);
// The size part warns when the picture, or the picture after the previewed Repeat, is too large for a game.
bool IsSizeWarning(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat);

// Why a fill that changed no pixel changed none, from the state it was drawn
// with and the two screens' colours at its first point (x, y).
std::string FormatFillNoChangeReason(const CPictureRenderer::DrawState& state, int x, int y, std::uint8_t visual,
                                     std::uint8_t priority);
