#include "platform/core/list_box_lines.h"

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

TEST(HasRoomForMoreLines, StopsWhileRoomForLayoutPaintAndBoxesIsLeft) {
  constexpr std::uint64_t MIB = 1024 * 1024;
  const struct {
    std::uint64_t nHeadroom;
    std::int64_t nLines;
    bool bExpected;
  } cases[] = {
      {0, 0, false},
      {32 * MIB, 0, false},                              // only the spare room is left
      {36 * MIB, 0, true},                               // the spare room and 65,536 more lines
      {36 * MIB, 65536, false},
      {128 * MIB, 1507328, true},                        // 32 MiB + (1,507,328 + 65,536) * 64 bytes
      {128 * MIB, 1507329, false},
      {16ull * 1024 * MIB, 1 << 24, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasRoomForMoreLines(c.nHeadroom, c.nLines), c.bExpected) << c.nHeadroom << " " << c.nLines;
  }
}

}  // namespace
