// A list box's selection as ranges: the gestures of the keys and the mouse,
// programmatic ranges, and the counts, however long the list.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/list_line_source.h"
#include "platform/core/list_selection.h"

namespace {

using Ranges = std::vector<ListLineRange>;
using G = ListGesture;

TEST(GestureOf, OneLineAtATimeUnlessExtendedThenShiftExtendsAndCtrlTogglesOrMovesTheCaret) {
  struct Case {
    bool bExtended, bKey, bShift, bCtrl;
    ListGesture expected;
  };
  const Case cases[] = {
      {false, false, false, false, G::SelectOnly}, {false, false, true, false, G::SelectOnly},
      {false, true, false, true, G::SelectOnly},   {true, false, false, false, G::SelectOnly},
      {true, true, false, false, G::SelectOnly},   {true, false, true, false, G::Extend},
      {true, true, true, false, G::Extend},        {true, false, false, true, G::Toggle},
      {true, true, false, true, G::MoveCaret},     {true, false, true, true, G::ExtendAdding},
      {true, true, true, true, G::ExtendAdding},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(GestureOf(test.bExtended, test.bKey, test.bShift, test.bCtrl), test.expected)
        << test.bExtended << test.bKey << test.bShift << test.bCtrl;
  }
}

struct Step {
  ListGesture gesture;
  std::int32_t nLine;
  Ranges expected;
  std::int32_t nAnchor, nCaret;
  bool bChanged;
};

TEST(CListSelection, GesturesFollowTheAnchorAndSayWhenTheSelectionChanged) {
  CListSelection selection;
  selection.Reset(20);
  const Step steps[] = {
      {G::Extend, 4, {{4, 4}}, 4, 4, true},  // no anchor yet: from the line itself
      {G::SelectOnly, 3, {{3, 3}}, 3, 3, true},
      {G::SelectOnly, 3, {{3, 3}}, 3, 3, false},
      {G::Extend, 7, {{3, 7}}, 3, 7, true},
      {G::Extend, 1, {{1, 3}}, 3, 1, true},
      {G::Toggle, 10, {{1, 3}, {10, 10}}, 10, 10, true},
      {G::Toggle, 11, {{1, 3}, {10, 11}}, 11, 11, true},    // touching ranges merge
      {G::Toggle, 2, {{1, 1}, {3, 3}, {10, 11}}, 2, 2, true},  // one splits in two
      {G::MoveCaret, 6, {{1, 1}, {3, 3}, {10, 11}}, 2, 6, false},
      {G::ExtendAdding, 4, {{1, 4}, {10, 11}}, 2, 4, true},
      {G::ExtendAdding, 12, {{1, 12}}, 2, 12, true},        // covering the ranges between
      {G::Toggle, 12, {{1, 11}}, 12, 12, true},
      {G::Extend, 19, {{12, 19}}, 12, 19, true},
      {G::SelectOnly, 20, {{12, 19}}, 12, 19, false},       // no such line: nothing
      {G::Toggle, -1, {{12, 19}}, 12, 19, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(step.gesture) << " on " << step.nLine);
    EXPECT_EQ(selection.Apply(step.gesture, step.nLine), step.bChanged);
    EXPECT_EQ(selection.GetRanges(), step.expected);
    EXPECT_EQ(selection.GetAnchor(), step.nAnchor);
    EXPECT_EQ(selection.GetCaret(), step.nCaret);
  }
  EXPECT_TRUE(selection.IsSelected(12));
  EXPECT_TRUE(selection.IsSelected(19));
  EXPECT_FALSE(selection.IsSelected(11));
  EXPECT_FALSE(selection.IsSelected(-1));
}

TEST(CListSelection, ProgrammaticRangesAreClippedAndLeaveCaretAndAnchor) {
  CListSelection selection;
  selection.Reset(MAX_LIST_LINES);
  selection.SelectOnly(5);
  selection.SetRange(10, MAX_LIST_LINES, true);  // clipped to the last line
  EXPECT_EQ(selection.GetRanges(), (Ranges{{5, 5}, {10, MAX_LIST_LINES - 1}}));
  EXPECT_EQ(selection.GetCaret(), 5);
  EXPECT_EQ(selection.GetAnchor(), 5);
  selection.SetRange(100, 199, false);
  EXPECT_EQ(selection.GetRanges(), (Ranges{{5, 5}, {10, 99}, {200, MAX_LIST_LINES - 1}}));
  selection.SetRange(-5, 6, true);
  EXPECT_EQ(selection.GetRanges(), (Ranges{{0, 6}, {10, 99}, {200, MAX_LIST_LINES - 1}}));
  selection.SetRange(7, 9, true);
  EXPECT_EQ(selection.GetRanges(), (Ranges{{0, 99}, {200, MAX_LIST_LINES - 1}}));
  selection.SetRange(0, MAX_LIST_LINES - 1, false);
  EXPECT_TRUE(selection.GetRanges().empty());

  selection.SetCaret(MAX_LIST_LINES);  // past the end: ignored
  EXPECT_EQ(selection.GetCaret(), 5);
  selection.SetAnchor(-1);
  EXPECT_EQ(selection.GetAnchor(), -1);
  selection.SelectOnly(-1);
  EXPECT_EQ(selection.GetCaret(), -1);
  selection.SelectOnly(3);
  selection.GrowTo(MAX_LIST_LINES);
  EXPECT_EQ(selection.GetRanges(), (Ranges{{3, 3}}));
  selection.Reset(4);
  EXPECT_TRUE(selection.GetRanges().empty());
  EXPECT_EQ(selection.GetCaret(), -1);
  EXPECT_EQ(selection.GetCount(), 4);
}

}  // namespace
