// Makes memory run out at every allocation of a load, a copy and a save in turn.
#include <gtest/gtest.h>

#include "model/pic_command_list.h"
#include "platform/core/exceptions.h"
#include "tests/model/model_test_support.h"
#include "tests/support/allocation_limit.h"

namespace {

Bytes MixedPicture() {
  Bytes bytes = {0xF0, 0x04};
  for (int i = 0; i < 40; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(0xF4 + i % 5));
    for (int n = 0; n < 2 + (i * 7) % 40; ++n) bytes.push_back(static_cast<std::uint8_t>(10 + n % 3));
  }
  bytes.push_back(0xFF);
  return bytes;
}

// Every allocation of a load fails in turn: the load raises CMemoryException
// and keeps a well-formed beginning of the picture.
TEST(MemoryFailure, LoadKeepsTheCommandsFramedSoFar) {
  CTempFolder folder;
  const Bytes bytes = MixedPicture();
  const std::string path = folder.Write("picture.001", bytes);
  CPicCommandList list;
  bool bLoaded = false;
  for (long nAllowed = 0; !bLoaded; ++nAllowed) {
    ASSERT_LT(nAllowed, 10000);
    std::string argument = path;  // the caller's copy is not the model's allocation
    try {
      const CAllocationLimit limit(nAllowed);
      bLoaded = list.LoadFromFile(std::move(argument));
    } catch (const CMemoryException&) {
      // expected until enough allocations succeed
    }
    ASSERT_EQ(DescribeBrokenInvariant(list), "") << nAllowed;
    const Bytes stream = StreamOf(list);
    ASSERT_LE(stream.size(), bytes.size());
    ASSERT_TRUE(std::equal(stream.begin(), stream.end(), bytes.begin())) << nAllowed;
  }
  EXPECT_EQ(StreamOf(list), bytes);
}

// A copy that cannot be made leaves the list exactly as it was; a long
// command needs two allocations, a short one a single one.
TEST(MemoryFailure, FailedCopyLeavesTheListUnchanged) {
  CTempFolder folder;
  const Bytes bytes = MixedPicture();
  CPicCommandList list;
  int nRaised = 0;
  for (std::int32_t nSource = 1; nSource <= 40; ++nSource) {
    for (long nAllowed : {0L, 1L, 2L}) {
      ASSERT_TRUE(LoadBytes(list, folder, bytes));
      const auto before = ViewCommands(list);
      try {
        const CAllocationLimit limit(nAllowed);
        list.RepeatCommand(nSource, nSource + 1, 0, 0, 0, 159, 0, 167);
      } catch (const CMemoryException&) {
        ++nRaised;
        EXPECT_EQ(ViewCommands(list), before) << nSource << " with " << nAllowed;
      }
      EXPECT_EQ(DescribeBrokenInvariant(list), "");
    }
  }
  EXPECT_GT(nRaised, 20);
}

// Short copies share storage the list already holds; once that is full, the
// next copy needs memory of its own and must fail cleanly.
TEST(MemoryFailure, CopyThatNeedsNewStorageLeavesTheListUnchanged) {
  CTempFolder folder;
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, folder, {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF}));
  bool bRaised = false;
  for (std::int32_t nSource = 1; nSource < 100000 && !bRaised; ++nSource) {
    const auto before = ViewCommands(list);
    try {
      const CAllocationLimit limit(0);
      ASSERT_TRUE(list.RepeatCommand(nSource, nSource + 1, 0, 0, 0, 159, 0, 167));
    } catch (const CMemoryException&) {
      bRaised = true;
      EXPECT_EQ(ViewCommands(list), before) << nSource;
    }
  }
  EXPECT_TRUE(bRaised);
  EXPECT_EQ(DescribeBrokenInvariant(list), "");
  EXPECT_TRUE(list.RepeatCommand(1, 2, 0, 0, 0, 159, 0, 167));
}

TEST(MemoryFailure, ExhaustedMemoryDuringAddArgumentRaises) {
  CPicCommand command;
  for (int i = 0; i < 15; ++i) command.AddArgument(1);
  const CAllocationLimit limit(0);
  EXPECT_THROW(command.AddArgument(2), CMemoryException);
  EXPECT_EQ(command.GetArgumentCount(), 15);
}

}  // namespace
