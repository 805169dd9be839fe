// Which command an accelerator table gives for a key.

#include <gtest/gtest.h>

#include "platform/core/accelerators.h"

namespace {

constexpr ACCEL TABLE[] = {
    {FCONTROL | FNOTINEDIT, 'Z', 10},
    {FCONTROL | FSHIFT | FNOTINEDIT, 'Z', 11},
    {0, VK_F2, 12},
    {FCONTROL, VK_OEM_PLUS, 13},
    {FCONTROL | FSHIFT, VK_OEM_PLUS, 13},
    {0, 'V', 14},
    {0, 'V', 15},  // shadowed by the entry before it
};

TEST(FindAcceleratorCommand, MatchesKeyAndExactModifiersSkippingEditOnlyEntriesInFields) {
  struct Case {
    WORD key;
    BYTE modifiers;
    bool bEditHasFocus;
    WORD expected;
  };
  const Case cases[] = {
      {'Z', FCONTROL, false, 10},
      {'Z', FCONTROL, true, 0},  // the field keeps its Ctrl+Z
      {'Z', FCONTROL | FSHIFT, false, 11},
      {'Z', FCONTROL | FALT, false, 0},  // an extra modifier is another key
      {'Z', 0, false, 0},
      {VK_F2, 0, true, 12},
      {VK_F2, FSHIFT, false, 0},
      {VK_OEM_PLUS, FCONTROL, false, 13},
      {VK_OEM_PLUS, FCONTROL | FSHIFT, false, 13},
      {'V', 0, false, 14},  // the first match wins
      {'Y', FCONTROL, false, 0},
      {0, 0, false, 0},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FindAcceleratorCommand(TABLE, test.key, test.modifiers, test.bEditHasFocus), test.expected)
        << "key " << test.key << " modifiers " << int(test.modifiers) << " edit " << test.bEditHasFocus;
  }
  EXPECT_EQ(FindAcceleratorCommand({}, 'Z', FCONTROL, false), 0);
}

}  // namespace
