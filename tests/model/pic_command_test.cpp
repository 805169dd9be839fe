#include <gtest/gtest.h>

#include "model/pic_command.h"
#include "model/pic_command_list.h"
#include "tests/support/picture_lists.h"

namespace {

Bytes ArgumentsOf(const CPicCommand& command) {
  const auto arguments = command.GetArguments();
  return Bytes(arguments.begin(), arguments.end());
}

Bytes WalkArguments(const CPicCommand& command) {
  Bytes bytes;
  for (CPicArgument argument = command.GetFirstArgument(); argument.IsValid(); argument = argument.GetNext()) {
    bytes.push_back(argument.GetValue());
  }
  return bytes;
}

TEST(PicCommand, NewCommandHasNothing) {
  const CPicCommand command;
  EXPECT_EQ(command.GetArgumentCount(), 0);
  EXPECT_TRUE(command.GetArguments().empty());
  EXPECT_EQ(command.GetOffset(), 0);
  EXPECT_EQ(command.GetNext(), nullptr);
  EXPECT_FALSE(command.GetFirstArgument().IsValid());
}

TEST(PicArgument, DefaultHasValueZeroAndNoSuccessor) {
  const CPicArgument argument;
  EXPECT_FALSE(argument.IsValid());
  EXPECT_EQ(argument.GetValue(), 0);
  EXPECT_FALSE(argument.GetNext().IsValid());
}

// Counts around the inline storage (15 bytes) and the heap growth steps (32, 64, ...).
TEST(PicCommand, AddArgumentAppendsInCallOrder) {
  const int counts[] = {1, 2, 14, 15, 16, 17, 31, 32, 33, 63, 64, 65, 1000, 70000};
  for (int nCount : counts) {
    CPicCommand command;
    Bytes expected;
    for (int i = 0; i < nCount; ++i) {
      const auto value = static_cast<std::uint8_t>((i * 7 + 3) % 0xF0);
      command.AddArgument(value);
      expected.push_back(value);
      ASSERT_EQ(command.GetArgumentCount(), i + 1) << "count " << nCount;
    }
    EXPECT_EQ(ArgumentsOf(command), expected) << "count " << nCount;
    EXPECT_EQ(WalkArguments(command), expected) << "count " << nCount;
    EXPECT_EQ(command.GetArgument(0), expected.front());
    EXPECT_EQ(command.GetArgument(nCount - 1), expected.back());
  }
}

TEST(PicCommand, FirstArgumentIsFirstAndLast) {
  CPicCommand command;
  command.AddArgument(0x42);
  EXPECT_EQ(command.GetArgumentCount(), 1);
  ASSERT_TRUE(command.GetFirstArgument().IsValid());
  EXPECT_EQ(command.GetFirstArgument().GetValue(), 0x42);
  EXPECT_FALSE(command.GetFirstArgument().GetNext().IsValid());
}

TEST(PicCommand, CopyHasSameBytesOwnStorageNoOffsetNoSuccessor) {
  CTempFolder folder;
  CPicCommandList list;
  // The F4 stands at offset 40 and has a successor.
  Bytes bytes = {0xF0};
  bytes.insert(bytes.end(), 39, 0x01);
  bytes.insert(bytes.end(), {0xF4, 0x10, 0x20, 0x30, 0xFF});
  ASSERT_TRUE(LoadBytes(list, folder, bytes));
  const CPicCommand& source = *list.GetCommandAt(1);
  ASSERT_EQ(source.GetOffset(), 40);
  ASSERT_NE(source.GetNext(), nullptr);

  CPicCommand copy(source);
  EXPECT_EQ(copy.GetOpcode(), 0xF4);
  EXPECT_EQ(ArgumentsOf(copy), (Bytes{0x10, 0x20, 0x30}));
  EXPECT_EQ(copy.GetArgumentCount(), 3);
  EXPECT_EQ(copy.GetOffset(), 0);
  EXPECT_EQ(copy.GetNext(), nullptr);
  copy.SetArgument(1, 0x55);
  EXPECT_EQ(source.GetArgument(1), 0x20);
  EXPECT_EQ(copy.GetArgument(1), 0x55);
}

TEST(PicCommand, CopyOfLongCommandIsIndependent) {
  for (int nCount : {0, 15, 16, 40, 300}) {
    CPicCommand source;
    source.SetOpcode(0xF7);
    for (int i = 0; i < nCount; ++i) source.AddArgument(static_cast<std::uint8_t>(i % 0xF0));
    CPicCommand copy(source);
    EXPECT_EQ(ArgumentsOf(copy), ArgumentsOf(source)) << nCount;
    EXPECT_EQ(copy.GetArgumentCount(), nCount);
    if (nCount == 0) continue;
    copy.SetArgument(nCount - 1, 0xEE);
    copy.AddArgument(0x01);
    EXPECT_EQ(source.GetArgument(nCount - 1), static_cast<std::uint8_t>((nCount - 1) % 0xF0)) << nCount;
    EXPECT_EQ(source.GetArgumentCount(), nCount);
  }
}

TEST(PicCommand, IndexOutsideTheArgumentsReadsZeroAndWritesNothing) {
  CPicCommand command;
  command.AddArgument(0x11);
  command.AddArgument(0x22);
  for (int index : {-1, 2, 1000, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(command.GetArgument(index), 0) << index;
    command.SetArgument(index, 0x33);
  }
  EXPECT_EQ(ArgumentsOf(command), (Bytes{0x11, 0x22}));
}

TEST(PicCommand, StaysSmallEnoughForCompactPictures) {
  // 40 bytes keep a command in a 48-byte heap chunk.
  EXPECT_LE(sizeof(CPicCommand), 40u);
}

}  // namespace
