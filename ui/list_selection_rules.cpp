/*
 * Converts list ranges to a document selection, and a consecutive selection back to a list run.
 */
#include "ui/list_selection_rules.h"

LineSelection LineSelectionOfRanges(std::span<const ListLineRange> ranges, std::int32_t nAnchor) {
  if (ranges.empty()) return {};
  const std::int32_t nFirst = ranges.front().nFirst;
  return {nFirst, ranges.back().nLast - nFirst + 1, ranges.size() == 1, nAnchor};
}

std::optional<ListRunView> ListRunViewOf(const LineSelection& selection) {
  if (selection.IsEmpty() || !selection.bConsecutive) return std::nullopt;
  const std::int32_t nLast = selection.GetLast();
  return ListRunView{{selection.nFirst, nLast}, selection.nAnchor, selection.nAnchor == nLast ? selection.nFirst : nLast};
}
