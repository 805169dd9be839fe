#include <gtest/gtest.h>

#include "model/pic_command_list.h"
#include "tests/support/picture_lists.h"

namespace {

// F0 04 | F4 10 20 30 | FF: argument counts 1, 3 and 0.
const Bytes THREE_COMMANDS = {0xF0, 0x04, 0xF4, 0x10, 0x20, 0x30, 0xFF};

class PicCommandListTest : public ::testing::Test {
protected:
  void Load(const Bytes& bytes) { ASSERT_TRUE(LoadBytes(m_list, m_folder, bytes)); }

  CTempFolder m_folder;
  CPicCommandList m_list;
};

TEST_F(PicCommandListTest, NewListGivesNothing) {
  EXPECT_EQ(m_list.NextCommand(), nullptr);
  m_list.RewindCursor();
  EXPECT_EQ(m_list.NextCommand(), nullptr);
  EXPECT_EQ(m_list.GetCommandCount(), 0);
  EXPECT_EQ(m_list.GetCommandAt(0), nullptr);
  EXPECT_EQ(m_list.GetCommandAt(-1), nullptr);
}

TEST_F(PicCommandListTest, OffsetsFollowArgumentCounts) {
  Load(THREE_COMMANDS);
  const std::vector<CommandView> expected = {
      {0xF0, {0x04}, 0}, {0xF4, {0x10, 0x20, 0x30}, 2}, {0xFF, {}, 6}};
  EXPECT_EQ(ViewCommands(m_list), expected);
  EXPECT_EQ(m_list.GetCommandCount(), 3);
  EXPECT_EQ(m_list.GetByteSize(), 7);
}

TEST_F(PicCommandListTest, CursorRunsOutAndStaysOutUntilRewound) {
  Load(THREE_COMMANDS);
  m_list.RewindCursor();
  for (int i = 0; i < 3; ++i) ASSERT_NE(m_list.NextCommand(), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m_list.NextCommand(), nullptr);
  m_list.RewindCursor();
  EXPECT_EQ(m_list.NextCommand(), m_list.GetCommandAt(0));
}

TEST_F(PicCommandListTest, CursorIsNoneAfterClearEvenWhenCommandsArriveLater) {
  Load(THREE_COMMANDS);
  m_list.RewindCursor();
  m_list.Clear();
  EXPECT_EQ(m_list.NextCommand(), nullptr);
  Load(THREE_COMMANDS);  // a load clears first, then appends
  EXPECT_EQ(m_list.NextCommand(), nullptr);
}

TEST_F(PicCommandListTest, ClearEmptiesAndEmptyClearIsHarmless) {
  m_list.Clear();
  EXPECT_EQ(m_list.GetCommandCount(), 0);
  Load(THREE_COMMANDS);
  m_list.Clear();
  EXPECT_EQ(m_list.GetCommandCount(), 0);
  EXPECT_EQ(m_list.GetByteSize(), 0);
  EXPECT_EQ(m_list.GetCommandAt(0), nullptr);
  m_list.RewindCursor();
  EXPECT_EQ(m_list.NextCommand(), nullptr);
}

TEST_F(PicCommandListTest, GetCommandAtByIndex) {
  Load(THREE_COMMANDS);
  // Expected offset, or -1 for nullptr; zero or less gives the first command.
  const struct {
    std::int32_t nIndex;
    std::int32_t nOffset;
  } cases[] = {
      {0, 0}, {1, 2}, {2, 6}, {-1, 0}, {INT32_MIN, 0}, {3, -1}, {4, -1}, {INT32_MAX, -1}, {1, 2}, {0, 0},
  };
  for (const auto& c : cases) {
    const CPicCommand* pCommand = m_list.GetCommandAt(c.nIndex);
    if (c.nOffset < 0) {
      EXPECT_EQ(pCommand, nullptr) << c.nIndex;
    } else {
      ASSERT_NE(pCommand, nullptr) << c.nIndex;
      EXPECT_EQ(pCommand->GetOffset(), c.nOffset) << c.nIndex;
    }
  }
}

TEST_F(PicCommandListTest, LookupsInAnyOrderAgreeWithTheChain) {
  Bytes bytes;
  for (int i = 0; i < 500; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(0xF0 + i % 16));
    bytes.insert(bytes.end(), static_cast<std::size_t>(i % 5), 0x01);
  }
  Load(bytes);
  std::vector<const CPicCommand*> chain;
  for (const CPicCommand* p = m_list.GetCommandAt(0); p; p = p->GetNext()) chain.push_back(p);
  ASSERT_EQ(chain.size(), 500u);
  const int order[] = {0, 499, 250, 251, 10, 9, 498, 0, 300, 299, 301, 1};
  for (int index : order) EXPECT_EQ(m_list.GetCommandAt(index), chain[static_cast<std::size_t>(index)]) << index;
  EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
}

TEST_F(PicCommandListTest, DestroyingAFullListIsClean) {
  auto pList = std::make_unique<CPicCommandList>();
  ASSERT_TRUE(LoadBytes(*pList, m_folder, THREE_COMMANDS));
  pList.reset();  // the sanitizer build reports a leak or a double delete here
}

}  // namespace
