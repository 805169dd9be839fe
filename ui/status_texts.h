#pragma once
// The texts of the picture window's status bar beside those of the
// preview: the copies just made, the pixel under the pointer, and why a
// selected fill changed nothing.

#include <cstdint>
#include <string>

#include "model/picture_fill.h"

// The AGI name of colour 0–15.
const char* AgiColourName(std::uint8_t colour);

// "Repeat made 3 copies": the copies just made, which the picture window marks.
std::string FormatMadeCopiesText(std::int32_t nCount);

// "x 12, y 40: visual 15, priority 4".
std::string FormatPointerText(int x, int y, std::uint8_t visual, std::uint8_t priority);

// What the picture window says when a zoom or its screens would not fit on the screen.
std::string FormatZoomRefusedText(int nZoom, int nKeptZoom);
std::string FormatZoomLoweredText(int nWantedZoom, int nZoom);
std::string FormatScreensRefusedText();

// "The image was saved as /home/me/picture.012.png."
std::string FormatExportedText(const std::string& path);
// Export Image with no picture shown: nothing is asked and nothing written.
constexpr const char* NOTHING_TO_EXPORT_TEXT = "There is no picture to export.";

// Why a fill changed no pixel, as the fill said; empty when it filled.
std::string FormatFillNote(const FillOutcome& outcome);
