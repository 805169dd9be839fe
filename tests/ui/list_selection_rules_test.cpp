// The command list's selection as the document's, and a run of the document
// as the list shows it.

#include "ui/list_selection_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(LineSelectionOfRanges, IsTheSpanOfTheRangesAndConsecutiveForOne) {
  const struct {
    std::vector<ListLineRange> ranges;
    std::int32_t nAnchor;
    LineSelection expected;
  } cases[] = {
      {{}, -1, {}},
      {{{4, 4}}, 4, {4, 1, true, 4}},
      {{{2, 9}}, 9, {2, 8, true, 9}},
      {{{1, 1}, {3, 4}}, 2, {1, 4, false, 2}},  // the anchor on a line Ctrl+click took out
      {{{0, 0}, {2147483646, 2147483646}}, 0, {0, 2147483647, false, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LineSelectionOfRanges(c.ranges, c.nAnchor), c.expected) << c.expected.nFirst << "+" << c.expected.nCount;
  }
}

TEST(ListRunViewOf, PutsTheCaretAtTheEndAwayFromTheAnchor) {
  const struct {
    LineSelection selection;
    std::optional<ListRunView> expected;
  } cases[] = {
      {{}, std::nullopt},
      {{3, 1, true, 3}, ListRunView{{3, 3}, 3, 3}},
      {{3, 4, true, 3}, ListRunView{{3, 6}, 3, 6}},
      {{3, 4, true, 6}, ListRunView{{3, 6}, 6, 3}},
      {{3, 4, true, 4}, ListRunView{{3, 6}, 4, 6}},
      {{3, 4, false, 3}, std::nullopt},  // the list alone knows which lines were picked
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListRunViewOf(c.selection), c.expected) << c.selection.nFirst << "+" << c.selection.nCount;
  }
}

}  // namespace
