// Removing a stretch of commands: the bytes and offsets left, the range
// checks, the read cursor, offsets still stale from insertions, and reuse of
// the freed room by later copies.

#include <gtest/gtest.h>

#include "model/pic_command_list.h"
#include "tests/support/picture_lists.h"

namespace {

// Offsets 0, 2, 5, 10, 13.
const Bytes FIVE_COMMANDS = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xF8, 0x01, 0x02, 0xFF};

class RemoveCommandsTest : public ::testing::Test {
protected:
  void Load(const Bytes& bytes) { ASSERT_TRUE(LoadBytes(m_list, m_folder, bytes)); }

  CTempFolder m_folder;
  CPicCommandList m_list;
};

TEST_F(RemoveCommandsTest, LeavesTheOtherCommandsWithTrueOffsets) {
  const struct {
    std::int32_t nIndex, nCount;
    Bytes expected;
  } cases[] = {
      {1, 1, {0xF0, 0x04, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xF8, 0x01, 0x02, 0xFF}},
      {0, 1, {0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xF8, 0x01, 0x02, 0xFF}},
      {4, 1, {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xF8, 0x01, 0x02}},
      {1, 3, {0xF0, 0x04, 0xFF}},
      {2, 3, {0xF0, 0x04, 0xF8, 0x0A, 0x14}},
      {0, 5, {}},
      {3, 0, FIVE_COMMANDS},
      {5, 0, FIVE_COMMANDS},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.nIndex << ", " << c.nCount);
    Load(FIVE_COMMANDS);
    EXPECT_TRUE(m_list.RemoveCommands(c.nIndex, c.nCount));
    EXPECT_EQ(StreamOf(m_list), c.expected);
    EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
    EXPECT_EQ(m_list.GetByteSize(), static_cast<std::int64_t>(c.expected.size()));
  }
}

TEST_F(RemoveCommandsTest, RefusesAStretchOutsideTheListAndChangesNothing) {
  const struct {
    std::int32_t nIndex, nCount;
  } cases[] = {
      {-1, 1},        // before the first
      {0, 6},         // one too many
      {4, 2},         // runs past the end
      {6, 0},         // starts past the end
      {1, -1},        // negative count
      {2, INT32_MAX}  // a count that overflows an end index
  };
  Load(FIVE_COMMANDS);
  for (const auto& c : cases) {
    EXPECT_FALSE(m_list.RemoveCommands(c.nIndex, c.nCount)) << c.nIndex << ", " << c.nCount;
    EXPECT_EQ(StreamOf(m_list), FIVE_COMMANDS);
  }
}

TEST_F(RemoveCommandsTest, CursorOnARemovedCommandMovesBehindTheStretch) {
  Load(FIVE_COMMANDS);
  m_list.RewindCursor();
  m_list.NextCommand();
  m_list.NextCommand();  // the cursor now stands on the absolute line
  ASSERT_TRUE(m_list.RemoveCommands(1, 3));
  const CPicCommand* pNext = m_list.NextCommand();
  ASSERT_NE(pNext, nullptr);
  EXPECT_EQ(pNext->GetOpcode(), 0xFF);
  EXPECT_EQ(pNext->GetOffset(), 2);
}

// Copies leave the offsets behind them stale; removing in front of, inside
// and behind that stretch must each give true offsets again.
TEST_F(RemoveCommandsTest, RemovesCorrectlyWhileInsertionsHaveLeftOffsetsStale) {
  const struct {
    std::int32_t nIndex, nCount;
  } cases[] = {{0, 1}, {1, 2}, {2, 1}, {3, 2}, {6, 1}, {5, 2}, {1, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.nIndex << ", " << c.nCount);
    Load(FIVE_COMMANDS);
    // Two copies of the fill at index 1, made without any lookup in between.
    ASSERT_TRUE(m_list.RepeatCommand(1, 2, 1, 0, 0, 159, 0, 167));
    ASSERT_TRUE(m_list.RepeatCommand(2, 3, 1, 0, 0, 159, 0, 167));
    ASSERT_TRUE(m_list.RemoveCommands(c.nIndex, c.nCount));
    EXPECT_EQ(m_list.GetCommandCount(), 7 - c.nCount);
    EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
  }
}

TEST_F(RemoveCommandsTest, CopiesAfterARemovalReuseTheRoomAndStayCorrect) {
  Load(FIVE_COMMANDS);
  for (int round = 0; round < 3; ++round) {
    for (std::int32_t k = 0; k < 100; ++k) ASSERT_TRUE(m_list.RepeatCommand(1 + k, 2 + k, 128, 0, 0, 159, 0, 167));
    ASSERT_TRUE(m_list.RemoveCommands(2, 100));
    EXPECT_EQ(StreamOf(m_list), FIVE_COMMANDS);
  }
  EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
}

}  // namespace
