// Where a list box's keys and mouse go, in line numbers: the targets of the
// move keys, the top line that shows a line, and the line under a point.

#include <gtest/gtest.h>

#include "platform/core/list_line_source.h"
#include "platform/core/list_navigation.h"

namespace {

TEST(ListKeyTarget, MovesByALineOrAPageAndStopsAtTheEnds) {
  struct Case {
    ListKey key;
    std::int32_t nFrom, nCount, nPage;
    std::int32_t nExpected;
  };
  constexpr std::int32_t MOST = MAX_LIST_LINES;
  const Case cases[] = {
      {ListKey::Down, 4, 10, 5, 5},
      {ListKey::Up, 4, 10, 5, 3},
      {ListKey::Up, 0, 10, 5, 0},
      {ListKey::Down, 9, 10, 5, 9},
      {ListKey::PageDown, 2, 100, 10, 11},  // a page less one line
      {ListKey::PageUp, 50, 100, 10, 41},
      {ListKey::PageUp, 3, 100, 10, 0},
      {ListKey::PageDown, 95, 100, 10, 99},
      {ListKey::PageDown, 0, 100, 1, 1},    // one line in view still moves
      {ListKey::Home, 50, 100, 10, 0},
      {ListKey::End, 50, 100, 10, 99},
      // With no line yet the keys start before the first line.
      {ListKey::Down, -1, 10, 5, 0},
      {ListKey::Up, -1, 10, 5, 0},
      {ListKey::Home, -1, 10, 5, 0},
      {ListKey::End, -1, 10, 5, 9},
      {ListKey::PageDown, -1, 100, 10, 8},
      {ListKey::PageUp, -1, 100, 10, 0},
      // The most lines a list holds, without overflow.
      {ListKey::Down, MOST - 1, MOST, 30, MOST - 1},
      {ListKey::PageDown, MOST - 10, MOST, 30, MOST - 1},
      {ListKey::End, 0, MOST, 30, MOST - 1},
      {ListKey::Down, 0, 0, 5, -1},         // an empty list
      {ListKey::End, -1, 0, 5, -1},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ListKeyTarget(test.key, test.nFrom, test.nCount, test.nPage), test.nExpected)
        << static_cast<int>(test.key) << " from " << test.nFrom << " of " << test.nCount;
  }
}

TEST(TopLineShowing, ScrollsAsLittleAsPossibleAndNeverPastTheLastPage) {
  struct Case {
    std::int32_t nLine, nTop, nCount, nPage;
    std::int32_t nExpected;
  };
  const Case cases[] = {
      {5, 0, 100, 10, 0},     // in view already
      {9, 0, 100, 10, 0},
      {10, 0, 100, 10, 1},    // just below: the view moves by one line
      {50, 0, 100, 10, 41},
      {3, 20, 100, 10, 3},    // above: it becomes the top line
      {99, 0, 100, 10, 90},
      {-1, 95, 100, 10, 90},  // no line: the top only stays within range
      {0, 0, 5, 10, 0},       // the whole list fits
      {MAX_LIST_LINES - 1, 0, MAX_LIST_LINES, 30, MAX_LIST_LINES - 30},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(TopLineShowing(test.nLine, test.nTop, test.nCount, test.nPage), test.nExpected)
        << test.nLine << " from top " << test.nTop;
  }
  EXPECT_EQ(LastTopLine(100, 10), 90);
  EXPECT_EQ(LastTopLine(5, 10), 0);
  EXPECT_EQ(LastTopLine(MAX_LIST_LINES, 1), MAX_LIST_LINES - 1);
}

TEST(LineAtY, CountsWholeRowsFromTheTopLineAndFindsNoneBelowTheLast) {
  struct Case {
    int y;
    std::int32_t nTop;
    int nRowHeight;
    std::int32_t nCount;
    std::int32_t nExpected;
  };
  const Case cases[] = {
      {0, 0, 16, 10, 0},    {15, 0, 16, 10, 0},  {16, 0, 16, 10, 1},
      {40, 7, 16, 10, 9},   {48, 7, 16, 10, -1},  // below the last line
      {-1, 0, 16, 10, -1},  {5, 0, 0, 10, -1},    // above the view; no row height
      {100, MAX_LIST_LINES - 7, 16, MAX_LIST_LINES, MAX_LIST_LINES - 1},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(LineAtY(test.y, test.nTop, test.nRowHeight, test.nCount), test.nExpected) << test.y << " " << test.nTop;
  }
  EXPECT_EQ(WholeRowsIn(100, 16), 6);
  EXPECT_EQ(WholeRowsIn(10, 16), 1) << "at least one";
  EXPECT_EQ(WholeRowsIn(100, 0), 1);
}

}  // namespace
