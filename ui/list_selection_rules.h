#pragma once
// The command list's selection and the document's, without the window: what
// the user picked in the list as the document's selection, and how the list
// shows a run the document selected.

#include <cstdint>
#include <optional>
#include <span>

#include "document/line_selection.h"
#include "platform/core/list_selection.h"

// The picked lines of the list's ranges (ascending, neither overlapping nor
// touching) with the list's anchor; none for no range.
LineSelection LineSelectionOfRanges(std::span<const ListLineRange> ranges, std::int32_t nAnchor);

// A run as the list shows it: its lines selected, Shift extending from the
// anchor, the caret at the other end.
struct ListRunView {
  ListLineRange lines;
  std::int32_t nAnchor;
  std::int32_t nCaret;
  bool operator==(const ListRunView&) const = default;
};

// Nothing for no selection, and for lines picked apart, which only the list
// itself selects.
std::optional<ListRunView> ListRunViewOf(const LineSelection& selection);
