#pragma once
// The fill: colours the 4-connected region around a point whose pixels pass
// the test of the drawing that is on, a whole span of a row at a time, and
// says why it filled nothing when it did not.

#include <cstdint>
#include <vector>

class CScreenPlotter;

enum class FillResult {
  Filled,
  DrawingOff,          // neither screen is drawn on
  OutsidePicture,      // the point lies off the screens
  VisualColourBlank,   // visual drawing fills with the blank colour itself
  VisualStartNotBlank, // the point's visual pixel is not blank
  PriorityColourBlank,
  PriorityStartNotBlank,
};

struct FillOutcome {
  FillResult result = FillResult::Filled;
  std::uint8_t startValue = 0;  // the pixel that was not blank, for the *StartNotBlank results
};

// segments is scratch room, kept by the caller so that fills reuse it.
FillOutcome FillAt(CScreenPlotter& plotter, int x, int y, std::vector<std::int32_t>& segments);
