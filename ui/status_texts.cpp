/*
 * Builds the sentences the picture window shows, each from its arguments alone and with no state
 * kept between calls. FormatFillNote turns the outcome of a fill into a reason, using
 * AgiColourName where the pixel it started on is what stopped it.
 */
#include "ui/status_texts.h"

#include <array>
#include <cstdio>

#include "document/count_text.h"

namespace {

constexpr const char* NOTE_START = "The fill changes nothing";

}  // namespace

const char* AgiColourName(std::uint8_t colour) {
  static constexpr std::array<const char*, 16> NAMES = {
      "black",     "blue",       "green",       "cyan",      "red",           "magenta", "brown",  "light grey",
      "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};
  // The mask keeps the index inside the 16 names whatever the byte holds: 0x1F gives 15, white.
  return NAMES[colour & 0x0F];
}

std::string FormatMadeCopiesText(std::int32_t nCount) { return "Repeat made " + FormatCopyCount(nCount); }

std::string FormatPointerText(int x, int y, std::uint8_t visual, std::uint8_t priority) {
  // The longest text, with two 11-character ints and two 3-digit bytes, is 54 characters, so
  // nothing is cut off.
  char text[128];
  // The bytes are promoted to int in the call, so %d prints them as numbers.
  std::snprintf(text, sizeof text, "x %d, y %d: visual %d, priority %d", x, y, visual, priority);
  return text;
}

std::string FormatZoomRefusedText(int nZoom, int nKeptZoom) {
  return "Zoom " + std::to_string(nZoom) + " would not fit on the screen; the zoom stays " +
         std::to_string(nKeptZoom) + ".";
}

std::string FormatZoomLoweredText(int nWantedZoom, int nZoom) {
  return "Both screens at zoom " + std::to_string(nWantedZoom) + " would not fit on the screen; they are shown at zoom " +
         std::to_string(nZoom) + ".";
}

std::string FormatScreensRefusedText() { return "Both screens would not fit on the screen even at zoom 1."; }

std::string FormatExportedText(const std::string& path) { return "The image was saved as " + path + "."; }

std::string FormatFillNote(const FillOutcome& outcome) {
  const std::string start = NOTE_START;
  switch (outcome.result) {
    case FillResult::Filled:
      return {};
    case FillResult::DrawingOff:
      return start + ": visual and priority drawing are off";
    case FillResult::OutsidePicture:
      return start + ": it starts outside the picture";
    case FillResult::VisualColourBlank:
      return start + ": the fill colour is white";
    case FillResult::VisualStartNotBlank:
      // For a startValue of 1 this reads "it starts on a blue pixel, not a white one".
      return start + ": it starts on a " + AgiColourName(outcome.startValue) + " pixel, not a white one";
    case FillResult::PriorityColourBlank:
      return start + ": the priority fill colour is red (4)";
    case FillResult::PriorityStartNotBlank:
      return start + ": it starts on a priority pixel that is " + AgiColourName(outcome.startValue) + ", not red (4)";
  }
  // Reached only by a result without a case above; the note then gives no reason.
  return start;
}
