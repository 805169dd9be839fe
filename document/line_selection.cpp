#include "document/line_selection.h"

#include <algorithm>
#include <cstdint>
#include <vector>

LineSelection RunSelection(std::int32_t nFirst, std::int32_t nCount) { return {nFirst, nCount, true, nFirst}; }

LineSelection SelectionOfLines(std::span<const std::int32_t> lines, std::int32_t nAnchor) {
  if (lines.empty()) return {};
  std::vector<std::int32_t> sorted(lines.begin(), lines.end());
  std::sort(sorted.begin(), sorted.end());
  // Lines picked twice are picked once.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  const std::int32_t nFirst = sorted.front();
  const std::int32_t nLast = sorted.back();
  // Lines further apart than any list is long count as the longest run there is.
  const std::int64_t nSpan = std::int64_t{nLast} - nFirst + 1;
  const auto nCount = static_cast<std::int32_t>(std::min<std::int64_t>(nSpan, INT32_MAX));
  return {nFirst, nCount, static_cast<std::int64_t>(sorted.size()) == nSpan, nAnchor};
}

LineSelection SelectionExtendedTo(const LineSelection& selection, std::int32_t nLine) {
  if (selection.IsEmpty()) return RunSelection(nLine, 1);
  const std::int32_t nAnchor = selection.nAnchor;
  return {std::min(nAnchor, nLine), (nAnchor > nLine ? nAnchor - nLine : nLine - nAnchor) + 1, true, nAnchor};
}
