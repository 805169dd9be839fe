#pragma once
// The lines selected in the command list: none, a run of consecutive lines,
// or lines picked apart from one another, of which the first and the last
// are kept; and the line that a Shift+click extends the selection from.

#include <cstdint>
#include <span>

#include "model/run_plan.h"

struct LineSelection {
  std::int32_t nFirst = -1;   // -1 while no line is selected
  std::int32_t nCount = 0;    // the lines from the first picked to the last picked
  bool bConsecutive = true;   // every one of them is picked
  std::int32_t nAnchor = -1;  // a listed line, often the first or the last

  bool IsEmpty() const { return nFirst < 0; }
  std::int32_t GetLast() const { return nFirst + nCount - 1; }
  CommandRun GetRun() const { return {nFirst, nCount}; }
  bool operator==(const LineSelection&) const = default;
};

// The run of nCount lines from nFirst on, anchored at its first line.
LineSelection RunSelection(std::int32_t nFirst, std::int32_t nCount);
// The lines picked, in any order, with the anchor given. Empty when no line is picked.
LineSelection SelectionOfLines(std::span<const std::int32_t> lines, std::int32_t nAnchor);
// The run from the selection's anchor to nLine; just nLine when nothing is selected.
LineSelection SelectionExtendedTo(const LineSelection& selection, std::int32_t nLine);
