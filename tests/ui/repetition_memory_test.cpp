// Runs the repetition loop with a limited number of allocations, so that the
// model runs out of memory part-way through a request.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/pic_command_list.h"
#include "model/repetition_history.h"
#include "tests/support/allocation_limit.h"
#include "text_test_fixture.h"
#include "ui/repeat_request.h"

namespace {

// A fill at (10, 20) between a colour and an absolute line: offsets 0, 2, 5, 10.
const PictureBytes FOUR_COMMANDS = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF};
// An x offset of 128 takes the fill to x 138 and back to 10, never outside the
// rectangle, so only the maximum stops the loop: enough copies that the model
// has to find room for more commands several times during one request.
constexpr int MAX_COPIES = 1000;
const RepeatParameters BACK_AND_FORTH = {128, 0, 0, 159, 0, 167, MAX_COPIES};

// The list after the first nCopies copies, at x 138, 10, 138, ...
PictureBytes BytesAfterCopies(int nCopies) {
  PictureBytes bytes = {0xF0, 0x04, 0xF8, 0x0A, 0x14};
  for (int k = 1; k <= nCopies; ++k) {
    bytes.insert(bytes.end(), {0xF8, static_cast<std::uint8_t>(10 + 128 * k), 0x14});
  }
  bytes.insert(bytes.end(), {0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF});
  return bytes;
}

std::vector<std::int32_t> OffsetsAfterCopies(int nCopies) {
  std::vector<std::int32_t> offsets = {0, 2};
  for (int k = 0; k <= nCopies; ++k) {
    offsets.push_back(5 + 3 * k);
  }
  offsets.push_back(offsets.back() + 5);
  return offsets;
}

// The number of fill copies behind the source, read from the list's bytes.
int CountCopies(const PictureBytes& bytes) {
  return static_cast<int>((bytes.size() - FOUR_COMMANDS.size()) / 3);
}

TEST(CreateRepetitionsCatchingOutOfMemory, KeepsAndCountsTheCopiesMadeBeforeMemoryRanOut) {
  // Every allocation budget from none upward, until the request runs to its end.
  bool bSawPartialRequest = false;
  for (long nAllowed = 0; nAllowed < 10000; ++nAllowed) {
    CPicCommandList list;
    ASSERT_TRUE(LoadPictureBytes(list, FOUR_COMMANDS));
    RepetitionOutcome outcome{};
    {
      const CAllocationLimit limit(nAllowed);
      outcome = CreateRepetitionsCatchingOutOfMemory(list, 1, BACK_AND_FORTH);
    }
    ASSERT_GE(outcome.nCount, 0);
    ASSERT_LE(outcome.nCount, MAX_COPIES);
    ASSERT_EQ(GetListBytes(list), BytesAfterCopies(outcome.nCount)) << "allowed " << nAllowed;
    ASSERT_EQ(GetListOffsets(list), OffsetsAfterCopies(outcome.nCount)) << "allowed " << nAllowed;
    if (!outcome.bOutOfMemory) {
      EXPECT_EQ(outcome.nCount, MAX_COPIES);
      EXPECT_TRUE(bSawPartialRequest) << "memory never ran out between two copies";
      return;
    }
    bSawPartialRequest = bSawPartialRequest || outcome.nCount > 0;
  }
  FAIL() << "the request never finished";
}

TEST(CreateRepetitions, LetsExhaustedMemoryThroughWithTheListWellFormed) {
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, FOUR_COMMANDS));
  bool bThrew = false;
  {
    const CAllocationLimit limit(0);
    try {
      CreateRepetitions(list, 1, BACK_AND_FORTH);
    } catch (...) {
      bThrew = true;
    }
  }
  EXPECT_TRUE(bThrew);
  const PictureBytes bytes = GetListBytes(list);
  const int nCopies = CountCopies(bytes);
  EXPECT_LT(nCopies, MAX_COPIES);
  EXPECT_EQ(bytes, BytesAfterCopies(nCopies));
  EXPECT_EQ(GetListOffsets(list), OffsetsAfterCopies(nCopies));
}

}  // namespace

namespace {

// A request that memory cut short is one step like any other: undoing it
// gives back the bytes that were opened, and redoing it the bytes it left.
TEST(RepetitionHistory, UndoesAndRedoesARequestThatMemoryCutShort) {
  bool bSawPartialRequest = false;
  for (long nAllowed = 0; nAllowed < 200 && !bSawPartialRequest; ++nAllowed) {
    CPicCommandList list;
    ASSERT_TRUE(LoadPictureBytes(list, FOUR_COMMANDS));
    RepetitionOutcome outcome{};
    {
      const CAllocationLimit limit(nAllowed);
      outcome = CreateRepetitionsCatchingOutOfMemory(list, 1, BACK_AND_FORTH);
    }
    if (!outcome.bOutOfMemory || outcome.nCount == 0) continue;
    bSawPartialRequest = true;
    CRepetitionHistory history;
    history.Record({1, GetRepeatShift(BACK_AND_FORTH), outcome.nCount});
    ASSERT_TRUE(history.Undo(list));
    EXPECT_EQ(GetListBytes(list), FOUR_COMMANDS);
    ASSERT_EQ(history.Redo(list, nullptr), RedoResult::Redone);
    EXPECT_EQ(GetListBytes(list), BytesAfterCopies(outcome.nCount));
    EXPECT_EQ(GetListOffsets(list), OffsetsAfterCopies(outcome.nCount));
  }
  EXPECT_TRUE(bSawPartialRequest) << "memory never ran out between two copies";
}

// A redo that runs out of memory takes out what it made; the step stays undone.
TEST(RepetitionHistory, RedoShortOfMemoryLeavesThePictureAsItWas) {
  // An absolute line of eight points: each copy keeps its bytes on the heap.
  PictureBytes longLine = {0xF6};
  for (int i = 0; i < 8; ++i) longLine.insert(longLine.end(), {10, 20});
  longLine.push_back(0xFF);
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, longLine));
  ASSERT_EQ(CreateRepetitions(list, 0, BACK_AND_FORTH), MAX_COPIES);
  CRepetitionHistory history;
  history.Record({0, GetRepeatShift(BACK_AND_FORTH), MAX_COPIES});
  ASSERT_TRUE(history.Undo(list));
  RedoResult result = RedoResult::Redone;
  {
    const CAllocationLimit limit(5);
    result = history.Redo(list, nullptr);
  }
  EXPECT_EQ(result, RedoResult::OutOfMemory);
  EXPECT_EQ(GetListBytes(list), longLine);
  EXPECT_NE(history.GetRedoStep(), nullptr);
  EXPECT_EQ(history.Redo(list, nullptr), RedoResult::Redone);
  EXPECT_EQ(list.GetCommandCount(), 2 + MAX_COPIES);
}

}  // namespace
