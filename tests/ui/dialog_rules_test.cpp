#include "ui/dialog_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(RepeatControlIds, ListLabelsThenFieldsThenButton) {
  const std::vector<int> expected = {1011, 1012, 1013, 1014, 1015, 1016, 1018, 1004,
                                     1005, 1006, 1007, 1008, 1009, 1019, 1002};
  EXPECT_EQ(std::vector<int>(REPEAT_CONTROL_IDS.begin(), REPEAT_CONTROL_IDS.end()), expected);
}

TEST(IsAboutBoxCommand, IgnoresTheLowFourBits) {
  const struct {
    UINT nID;
    bool expected;
  } cases[] = {
      {0x0010, true},
      {0x0011, true},   // the window system's own low bits
      {0x001F, true},
      {0x0000, false},
      {0x000F, false},
      {0x0020, false},
      {0x10010, true},  // bits above 16 are not compared
      {0xF010, false},  // SC_SIZE and the other system commands
      {0xF060, false},  // SC_CLOSE
      {0xF120, false},  // SC_RESTORE
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAboutBoxCommand(c.nID), c.expected) << std::hex << "id 0x" << c.nID;
  }
}

TEST(GetMinimizedIconPosition, CentresWithTruncatingDivision) {
  // (w - cx + 1) / 2 truncates toward zero, so -1 / 2 gives 0.
  const struct {
    int w, h, cx, cy;
    int x, y;
  } cases[] = {
      {32, 32, 32, 32, 0, 0},
      {35, 35, 32, 32, 2, 2},
      {30, 30, 32, 32, 0, 0},
      {29, 28, 32, 32, -1, -1},
      {0, 0, 32, 32, -15, -15},
      {36, 160, 32, 32, 2, 64},
      {100, 40, 16, 16, 42, 12},
  };
  for (const auto& c : cases) {
    const IconPosition position = GetMinimizedIconPosition(c.w, c.h, c.cx, c.cy);
    EXPECT_EQ(position.x, c.x) << "w " << c.w << ", cx " << c.cx;
    EXPECT_EQ(position.y, c.y) << "h " << c.h << ", cy " << c.cy;
  }
}

}  // namespace
