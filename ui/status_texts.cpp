#include "ui/status_texts.h"

#include <array>
#include <cstdio>

#include "model/picture_size.h"
#include "ui/number_text.h"

namespace {

constexpr std::uint8_t WHITE = 15;
constexpr std::uint8_t PRIORITY_BLANK = 4;

}  // namespace

std::string FormatCopiesText(std::int32_t nCount, bool bMore) {
  if (bMore) return "Repeat makes at least " + FormatThousands(nCount) + " copies";
  return "Repeat makes " + FormatThousands(nCount) + (nCount == 1 ? " copy" : " copies");
}

const char* AgiColourName(std::uint8_t colour) {
  static constexpr std::array<const char*, 16> NAMES = {
      "black",     "blue",       "green",       "cyan",      "red",           "magenta", "brown",  "light grey",
      "dark grey", "light blue", "light green", "light cyan", "light red", "light magenta", "yellow", "white"};
  return NAMES[colour & 0x0F];
}

std::string FormatPointerText(int x, int y, std::uint8_t visual, std::uint8_t priority) {
  char text[128];
  std::snprintf(text, sizeof text, "x %d, y %d: visual %d, priority %d", x, y, visual, priority);
  return text;
}

std::string FormatSizeText(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat, bool bAtLeast) {
  const std::string text = FormatThousands(nSizeAfterRepeat.value_or(nSize)) + " of " +
                           FormatThousands(AGI_MAX_PICTURE_SIZE) + " bytes";
  if (!nSizeAfterRepeat) return text;
  return (bAtLeast ? "at least " + text : text) + " after Repeat";
}

bool IsSizeWarning(std::int64_t nSize, std::optional<std::int64_t> nSizeAfterRepeat) {
  return !FitsInAgiGame(nSize) || !FitsInAgiGame(nSizeAfterRepeat.value_or(0));
}

std::string FormatFillNoChangeReason(const CPictureRenderer::DrawState& state, int x, int y, std::uint8_t visual,
                                     std::uint8_t priority) {
  if (!state.bVisualOn && !state.bPriorityOn) return "The fill changes nothing: visual and priority drawing are off";
  if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) {
    return "The fill changes nothing: it starts outside the picture";
  }
  if (state.bVisualOn) {
    if (state.visualColour == WHITE) return "The fill changes nothing: the fill colour is white";
    if (visual != WHITE) {
      return std::string("The fill changes nothing: it starts on a ") + AgiColourName(visual) +
             " pixel, not a white one";
    }
    return "The fill changes nothing";
  }
  if (state.priorityColour == PRIORITY_BLANK) return "The fill changes nothing: the priority fill colour is red (4)";
  if (priority != PRIORITY_BLANK) {
    return std::string("The fill changes nothing: it starts on a priority pixel that is ") + AgiColourName(priority) +
           ", not red (4)";
  }
  return "The fill changes nothing";
}
