// Makes memory run out at every allocation of a load, a copy and a save in turn.
#include <gtest/gtest.h>

#include "model/pic_command_list.h"
#include "model/repetition_history.h"
#include "model/repetition_loop.h"
#include "system/exceptions.h"
#include "tests/support/picture_lists.h"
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

namespace {

// A fill at (10, 20) between a colour and an absolute line. An x offset of
// 128 takes the fill to x 138 and back to 10, never outside the rectangle,
// so only the maximum stops the loop: enough copies that the list has to
// find room for more commands several times during one request.
const Bytes FOUR_COMMANDS = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF};
constexpr std::int32_t MAX_COPIES = 1000;
constexpr RepeatShift BACK_AND_FORTH = {128, 0, 0, 159, 0, 167};

// The list after the first nCopies copies, at x 138, 10, 138, ...
Bytes BytesAfterCopies(std::int32_t nCopies) {
  Bytes bytes = {0xF0, 0x04, 0xF8, 0x0A, 0x14};
  for (std::int32_t k = 1; k <= nCopies; ++k) bytes.insert(bytes.end(), {0xF8, static_cast<std::uint8_t>(10 + 128 * k), 0x14});
  bytes.insert(bytes.end(), {0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF});
  return bytes;
}

// Every allocation budget from none upward, until the loop runs to its end:
// exhausted memory passes through the loop, the copies made before it stay
// and are counted, and the list stays well formed.
TEST(MemoryFailure, RepetitionLoopKeepsAndCountsTheCopiesMadeBeforeMemoryRanOut) {
  bool bSawPartialRequest = false;
  for (long nAllowed = 0; nAllowed < 10000; ++nAllowed) {
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, FOUR_COMMANDS));
    std::int32_t nCount = -1;
    bool bRanOut = false;
    try {
      const CAllocationLimit limit(nAllowed);
      RepeatInSequence(list, 1, BACK_AND_FORTH, MAX_COPIES, nullptr, nCount);
    } catch (const CMemoryException&) {
      bRanOut = true;
    }
    ASSERT_GE(nCount, 0);
    ASSERT_EQ(StreamOf(list), BytesAfterCopies(nCount)) << "allowed " << nAllowed;
    ASSERT_EQ(DescribeBrokenInvariant(list), "") << "allowed " << nAllowed;
    if (!bRanOut) {
      EXPECT_EQ(nCount, MAX_COPIES);
      EXPECT_TRUE(bSawPartialRequest) << "memory never ran out between two copies";
      return;
    }
    bSawPartialRequest = bSawPartialRequest || nCount > 0;
  }
  FAIL() << "the request never finished";
}

// A run of a colour, a long line and a long fill, each long command of
// which keeps its copy's bytes on the heap: each copy takes two allocations,
// so budgets one apart run out between its line and its fill as well as
// between copies, and either way only whole copies are left.
TEST(MemoryFailure, ARunIsCopiedWholeOrNotAtAllWhenMemoryRunsOut) {
  Bytes run = {0xF0, 0x04, 0xF6};
  for (int i = 0; i < 10; ++i) run.insert(run.end(), {10, 20});
  run.push_back(0xF8);
  for (int i = 0; i < 10; ++i) run.insert(run.end(), {10, 30});
  Bytes picture = run;
  picture.push_back(0xFF);
  bool bSawCopyCutShort = false;
  for (long nAllowed = 0; nAllowed < 10000; ++nAllowed) {
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, picture));
    std::int32_t nCount = -1;
    bool bRanOut = false;
    try {
      const CAllocationLimit limit(nAllowed);
      RepeatInSequence(list, CommandRun{0, 3}, BACK_AND_FORTH, 50, nullptr, nCount);
    } catch (const CMemoryException&) {
      bRanOut = true;
    }
    ASSERT_GE(nCount, 0);
    ASSERT_EQ(list.GetCommandCount(), 4 + 3 * nCount) << "allowed " << nAllowed;
    ASSERT_EQ(static_cast<std::size_t>(list.GetByteSize()), picture.size() + run.size() * nCount);
    ASSERT_EQ(DescribeBrokenInvariant(list), "") << "allowed " << nAllowed;
    if (!bRanOut) {
      EXPECT_EQ(nCount, 50);
      EXPECT_TRUE(bSawCopyCutShort) << "memory never ran out once copies were made";
      return;
    }
    bSawCopyCutShort = bSawCopyCutShort || nCount > 0;
  }
  FAIL() << "the request never finished";
}

// A request that memory cut short is one step like any other: undoing it
// gives back the bytes that were opened, and redoing it the bytes it left.
TEST(MemoryFailure, HistoryUndoesAndRedoesARequestThatMemoryCutShort) {
  bool bSawPartialRequest = false;
  for (long nAllowed = 0; nAllowed < 200 && !bSawPartialRequest; ++nAllowed) {
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, FOUR_COMMANDS));
    std::int32_t nCount = 0;
    try {
      const CAllocationLimit limit(nAllowed);
      RepeatInSequence(list, 1, BACK_AND_FORTH, MAX_COPIES, nullptr, nCount);
      continue;
    } catch (const CMemoryException&) {
      if (nCount == 0) continue;
    }
    bSawPartialRequest = true;
    CRepetitionHistory history;
    history.Record({1, BACK_AND_FORTH, nCount});
    ASSERT_TRUE(history.Undo(list));
    EXPECT_EQ(StreamOf(list), FOUR_COMMANDS);
    ASSERT_EQ(history.Redo(list, nullptr), RedoResult::Redone);
    EXPECT_EQ(StreamOf(list), BytesAfterCopies(nCount));
    EXPECT_EQ(DescribeBrokenInvariant(list), "");
  }
  EXPECT_TRUE(bSawPartialRequest) << "memory never ran out between two copies";
}

// A redo that runs out of memory takes out what it made; the step stays undone.
TEST(MemoryFailure, RedoShortOfMemoryLeavesThePictureAsItWas) {
  // An absolute line of eight points: each copy keeps its bytes on the heap.
  Bytes longLine = {0xF6};
  for (int i = 0; i < 8; ++i) longLine.insert(longLine.end(), {10, 20});
  longLine.push_back(0xFF);
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, longLine));
  std::int32_t nCount = 0;
  ASSERT_EQ(RepeatInSequence(list, 0, BACK_AND_FORTH, MAX_COPIES, nullptr, nCount), RepetitionEnd::Maximum);
  CRepetitionHistory history;
  history.Record({0, BACK_AND_FORTH, MAX_COPIES});
  ASSERT_TRUE(history.Undo(list));
  RedoResult result = RedoResult::Redone;
  {
    const CAllocationLimit limit(5);
    result = history.Redo(list, nullptr);
  }
  EXPECT_EQ(result, RedoResult::OutOfMemory);
  EXPECT_EQ(StreamOf(list), longLine);
  EXPECT_NE(history.GetRedoStep(), nullptr);
  EXPECT_EQ(history.Redo(list, nullptr), RedoResult::Redone);
  EXPECT_EQ(list.GetCommandCount(), 2 + MAX_COPIES);
}

}  // namespace
