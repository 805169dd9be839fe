#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/pic_command_list.h"
#include "text_test_fixture.h"
#include "ui/repeat_request.h"

namespace {

// Colour, a fill at (10, 20), an absolute line, the end: offsets 0, 2, 5, 10.
const PictureBytes FOUR_COMMANDS = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF};

RepeatParameters Params(std::int32_t nXOffset, std::int32_t nYOffset, std::int32_t nMaxX,
                        std::int32_t nMaxRepetitions) {
  return {nXOffset, nYOffset, 0, nMaxX, 0, 167, nMaxRepetitions};
}

TEST(CreateRepetitions, CopiesEachCopyUntilRefused) {
  // The fourth fill would stand at x 50, right of the maximum 45.
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, FOUR_COMMANDS));
  EXPECT_EQ(CreateRepetitions(list, 1, Params(10, 0, 45, 1000)), 3);
  const PictureBytes expected = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x14, 0x14, 0xF8, 0x1E,
                                 0x14, 0xF8, 0x28, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF};
  EXPECT_EQ(GetListBytes(list), expected);
  EXPECT_EQ(GetListOffsets(list), (std::vector<std::int32_t>{0, 2, 5, 8, 11, 14, 19}));
}

TEST(CreateRepetitions, StopsAtTheMaximum) {
  const struct {
    std::int32_t nMaxRepetitions;
    int nExpected;
    std::vector<std::int32_t> offsets;
  } cases[] = {
      {2, 2, {0, 2, 5, 8, 11, 16}},
      {1, 1, {0, 2, 5, 8, 13}},
      {0, 0, {0, 2, 5, 10}},    // no call at all
      {-1, 0, {0, 2, 5, 10}},   // negative counts as none
      {-2147483647 - 1, 0, {0, 2, 5, 10}},
  };
  for (const auto& c : cases) {
    CPicCommandList list;
    ASSERT_TRUE(LoadPictureBytes(list, FOUR_COMMANDS));
    EXPECT_EQ(CreateRepetitions(list, 1, Params(10, 0, 159, c.nMaxRepetitions)), c.nExpected)
        << "maximum " << c.nMaxRepetitions;
    EXPECT_EQ(GetListOffsets(list), c.offsets) << "maximum " << c.nMaxRepetitions;
  }
}

TEST(CreateRepetitions, ShiftsUpwardUntilYWrapsAround) {
  // y 20 moves to 15, 10, 5 and 0; the next step wraps to 251, below the maximum y.
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, {0xF8, 0x0A, 0x14, 0xFF}));
  EXPECT_EQ(CreateRepetitions(list, 0, Params(0, -5, 159, 1000)), 4);
  const PictureBytes expected = {0xF8, 0x0A, 0x14, 0xF8, 0x0A, 0x0F, 0xF8, 0x0A, 0x0A,
                                 0xF8, 0x0A, 0x05, 0xF8, 0x0A, 0x00, 0xFF};
  EXPECT_EQ(GetListBytes(list), expected);
}

TEST(CreateRepetitions, MovesTheEndBehindTheCopies) {
  // A fill at (10, 20) followed by the end at 5: three copies push the end to 14.
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF}));
  EXPECT_EQ(CreateRepetitions(list, 1, Params(10, 0, 45, 1000)), 3);
  EXPECT_EQ(GetListOffsets(list), (std::vector<std::int32_t>{0, 2, 5, 8, 11, 14}));
}

TEST(CreateRepetitions, GivesZeroWhenRefusedAtOnce) {
  // An unassigned opcode is offered for repeating, but the engine never copies it.
  const PictureBytes bytes = {0xF0, 0x04, 0xFB, 0x0A, 0x14, 0xFF};
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, bytes));
  EXPECT_EQ(CreateRepetitions(list, 1, Params(10, 0, 159, 1000)), 0);
  EXPECT_EQ(GetListBytes(list), bytes);
  EXPECT_EQ(GetListOffsets(list), (std::vector<std::int32_t>{0, 2, 5}));
}

TEST(CreateRepetitions, GivesZeroWhenTheFirstCopyLeavesTheRectangle) {
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, FOUR_COMMANDS));
  EXPECT_EQ(CreateRepetitions(list, 1, Params(10, 0, 19, 1000)), 0);
  EXPECT_EQ(GetListBytes(list), FOUR_COMMANDS);
}

TEST(CreateRepetitionsCatchingOutOfMemory, CountsLikeThePlainLoopWhenMemoryLasts) {
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, FOUR_COMMANDS));
  const RepetitionOutcome outcome = CreateRepetitionsCatchingOutOfMemory(list, 1, Params(10, 0, 45, 1000));
  EXPECT_EQ(outcome.nCount, 3);
  EXPECT_FALSE(outcome.bOutOfMemory);
  EXPECT_EQ(GetListOffsets(list), (std::vector<std::int32_t>{0, 2, 5, 8, 11, 14, 19}));
}

}  // namespace
