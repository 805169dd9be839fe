// The exact count of the copies a request makes, found without making them:
// against the real repeat loop for requests that stop at the rectangle, wrap
// round, go past one period of offsets or never leave; against the loop on
// scratch storage where the picture's size limit stops a request.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "model/pic_command_list.h"
#include "model/repetition_count.h"
#include "model/repetition_loop.h"
#include "model/repetition_preview.h"
#include "model/run_plan.h"
#include "tests/support/picture_lists.h"

namespace {

struct CountCase {
  const char* name;
  Bytes picture;
  CommandRun run;
  RepeatShift shift;
  std::int32_t nMax;
  std::int32_t nExpected;
};

// A coordinate moved by k × offset comes back to where it was after at most
// 256 copies, and at most 168 values lie inside, so no copy leaves later than
// copy 168: y 0 moved by 1 leaves at y 168, the latest there is.
const CountCase COUNT_CASES[] = {
    {"a fill walks right until it leaves", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF}, {1, 1}, {10, 0, 0, 45, 0, 167}, 1000,
     3},
    {"the first copy leaves", {0xF8, 0x0A, 0x14, 0xFF}, {0, 1}, {10, 0, 0, 15, 0, 167}, 1000, 0},
    {"the source lies outside, and so does the copy a period on", {0xF8, 0x0A, 0x14, 0xFF}, {0, 1},
     {128, 0, 100, 159, 0, 167}, 1000, 1},
    {"x wraps below 0 into the rectangle, then leaves", {0xF8, 0x96, 0x14, 0xFF}, {0, 1}, {-150, 0, 0, 159, 0, 167},
     1000, 2},
    // y 150, 4, 114, then 224.
    {"y wraps past 255 into the rectangle", {0xF8, 0x0A, 0x96, 0xFF}, {0, 1}, {0, 110, 0, 159, 0, 167}, 1000, 2},
    {"only the low 8 bits of the offsets count", {0xF8, 0x0A, 0x14, 0xFF}, {0, 1}, {256 + 10, -512, 0, 45, 0, 167},
     1000, 3},
    {"never leaves: the maximum stops it", {0xF8, 0x0A, 0x14, 0xFF}, {0, 1}, {128, 128, 0, 159, 0, 167}, 5000, 5000},
    {"x moved by 1 from 0 is inside up to x 159", {0xF8, 0x00, 0x00, 0xFF}, {0, 1}, {1, 0, 0, 159, 0, 167}, 300, 159},
    {"the latest a copy can leave", {0xF8, 0x00, 0x00, 0xFF}, {0, 1}, {0, 1, 0, 159, 0, 167}, 1000, 167},
    {"a rectangle past the canvas refuses every copy", {0xF8, 0x0A, 0x14, 0xFF}, {0, 1}, {64, 0, 0, 255, 0, 167}, 300,
     0},
    {"half the canvas back and forth, 300 copies", {0xF8, 0x0A, 0x14, 0xFF}, {0, 1}, {128, 0, 0, 159, 0, 167}, 300,
     300},
    // The line's y 96 leaves at copy 8, the fill's y 20 only at copy 15.
    {"a run whose line leaves before its fill", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x0A, 0x50, 0x0A, 0x60, 0xFF},
     {0, 3}, {0, 10, 0, 159, 0, 167}, 1000, 7},
    {"a run of a splatter plot wraps", {0xF9, 0x20, 0xFA, 0x05, 0x96, 0x14, 0xFF}, {0, 2}, {-150, 3, 0, 159, 0, 167},
     1000, 2},
    {"a run that can never be copied", {0xF8, 0x0A, 0x14, 0xFF}, {0, 2}, {1, 0, 0, 159, 0, 167}, 1000, 0},
    {"no maximum", {0xF8, 0x0A, 0x14, 0xFF}, {0, 1}, {1, 0, 0, 159, 0, 167}, 0, 0},
    {"a negative maximum", {0xF8, 0x0A, 0x14, 0xFF}, {0, 1}, {1, 0, 0, 159, 0, 167}, -5, 0},
};

Bytes ArgumentsOfRun(CPicCommandList& list, CommandRun run) {
  Bytes arguments;
  for (std::int32_t i = 0; i < run.nLength; ++i) {
    const auto bytes = list.GetCommandAt(run.nFirst + i)->GetArguments();
    arguments.insert(arguments.end(), bytes.begin(), bytes.end());
  }
  return arguments;
}

TEST(CountRepetitions, IsWhatTheRepeatLoopMakes) {
  for (const CountCase& c : COUNT_CASES) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, c.picture));
    const std::optional<RunPlan> plan = PlanRun(list, c.run);
    ASSERT_TRUE(plan.has_value());
    const std::int32_t nCounted = CountRepetitions(*plan, ArgumentsOfRun(list, c.run), list.GetByteSize(), c.shift,
                                                   c.nMax);
    std::int32_t nMade = 0;
    RepeatInSequence(list, c.run, c.shift, c.nMax, nullptr, nMade);
    EXPECT_EQ(nCounted, c.nExpected);
    EXPECT_EQ(nMade, c.nExpected);
  }
}

// The largest picture there may be, less a few copies' room: the size limit
// stops the loop, which runs here on scratch storage.
TEST(CountRepetitions, StopsWhereThePictureSizeLimitStopsTheLoop) {
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, {0xF8, 0x0A, 0x14, 0xF0, 0x04, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF}));
  const RepeatShift neverLeaves = {128, 0, 0, 159, 0, 167};
  const struct {
    const char* name;
    CommandRun run;
    std::int64_t nPictureSize;
    std::int32_t nMax;
    std::int32_t nExpected;
  } cases[] = {
      {"ten fills fit", {0, 1}, MAX_PICTURE_SIZE - 30, 1000, 10},
      {"ten fills fit, with a byte to spare", {0, 1}, MAX_PICTURE_SIZE - 32, 1000, 10},
      {"no fill fits", {0, 1}, MAX_PICTURE_SIZE - 2, 1000, 0},
      {"runs of 10 bytes", {0, 3}, MAX_PICTURE_SIZE - 95, 1000, 9},
      {"the maximum comes first", {0, 1}, MAX_PICTURE_SIZE - 30, 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<RunPlan> plan = PlanRun(list, c.run);
    const PreviewCopies scratch = PreviewRepetitions(*plan, *list.GetCommandAt(c.run.nFirst), c.nPictureSize,
                                                     neverLeaves, c.nMax, 1000);
    EXPECT_EQ(scratch.nCount, c.nExpected);
    EXPECT_EQ(scratch.nRepeatCount, c.nExpected);
    EXPECT_EQ(scratch.nByteSizeAfterRepeat, c.nPictureSize + c.nExpected * plan->GetBytesPerCopy());
  }
}

TEST(CountRepetitions, CountsAnyMaximumAtOnce) {
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF}));
  const std::optional<RunPlan> plan = PlanRun(list, {1, 1});
  const Bytes arguments = {0x0A, 0x14};
  const std::int32_t nAll = std::numeric_limits<std::int32_t>::max();
  // Only the picture's size stops it: (2^31 - 1 - 6) / 3 fills fit.
  EXPECT_EQ(CountRepetitions(*plan, arguments, 6, {128, 0, 0, 159, 0, 167}, nAll), 715827880);
  EXPECT_EQ(CountRepetitions(*plan, arguments, 6, {128, 0, 0, 159, 0, 167}, nAll - 1), 715827880);
  EXPECT_EQ(CountRepetitions(*plan, arguments, 6, {1, 0, 0, 159, 0, 167}, nAll), 149);
}

TEST(CopyPeriod, IsTheLongerPeriodOfTheTwoOffsets) {
  const struct {
    std::int32_t nX, nY, nPeriod;
  } cases[] = {
      {1, 0, 256}, {0, 3, 256}, {2, 0, 128}, {10, 4, 128}, {128, 0, 2}, {128, 64, 4},
      {-1, 0, 256}, {256, 512, 1}, {0, 0, 1}, {-128, 96, 8}, {159, -167, 256},
  };
  for (const auto& c : cases) EXPECT_EQ(CopyPeriod({c.nX, c.nY, 0, 159, 0, 167}), c.nPeriod) << c.nX << ", " << c.nY;
}

}  // namespace
