#include "platform/list_box_lines.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CListBoxLines, KeepsEachLineAsItWasAdded) {
  CListBoxLines lines;
  const char* const texts[] = {"0. Change picture draw color", "", "2. Fill", "5. End picture", "\xC3\xA9"};
  for (const char* text : texts) ASSERT_TRUE(lines.Add(text));
  ASSERT_EQ(lines.Count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lines.At(i), texts[i]) << i;
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  ASSERT_TRUE(lines.Add("again"));
  EXPECT_EQ(lines.At(0), "again");
}

TEST(MaxListBoxLines, KeepsEveryRowPositionWellInsideAnInt) {
  const struct {
    int nRowHeight;
    std::int64_t nExpected;
  } cases[] = {
      {1, 1 << 24},             // the fixed bound on the time a rebuild takes
      {26, 1 << 24},
      {63, 1 << 24},
      {64, INT_MAX / 2 / 64},    // from here the pixel range decides
      {1000, INT_MAX / 2 / 1000},
      {0, 1 << 24},             // a height that is no height counts as one pixel
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MaxListBoxLines(c.nRowHeight), c.nExpected) << c.nRowHeight;
    EXPECT_LE(MaxListBoxLines(c.nRowHeight) * std::max(c.nRowHeight, 1), INT_MAX / 2) << c.nRowHeight;
  }
}

}  // namespace
