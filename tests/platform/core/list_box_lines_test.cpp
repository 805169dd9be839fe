#include "platform/core/list_box_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(CListBoxLines, KeepsEachLineAsItWasAdded) {
  CListBoxLines lines;
  const char* const texts[] = {"0. Change picture draw color", "", "2. Fill", "5. End picture", "\xC3\xA9"};
  for (const char* text : texts) ASSERT_TRUE(lines.Add(text));
  ASSERT_EQ(lines.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(lines.At(i), texts[i]) << i;
    EXPECT_EQ(static_cast<const CListLineSource&>(lines).GetLineText(i), texts[i]) << i;
  }
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0);
  ASSERT_TRUE(lines.Add("again"));
  EXPECT_EQ(lines.At(0), "again");
}

}  // namespace
