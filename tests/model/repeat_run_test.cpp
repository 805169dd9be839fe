// Runs of commands repeated as one group, on small pictures: the bytes the
// loop leaves, each copy whole or not at all and made from the one before;
// the same copies from the preview, the same count from the exact count and
// from the plain reference; and an undo that takes every copy out again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>

#include "model/pic_command_list.h"
#include "model/repetition_count.h"
#include "model/repetition_history.h"
#include "model/repetition_loop.h"
#include "model/repetition_preview.h"
#include "model/run_plan.h"
#include "tests/model/reference_run.h"
#include "tests/support/picture_lists.h"

namespace {

constexpr RepeatShift WHOLE_CANVAS_RIGHT_BY_TEN = {10, 0, 0, 159, 0, 167};

struct RunCase {
  const char* name;
  Bytes picture;
  CommandRun run;
  RepeatShift shift;
  std::int32_t nMax;
  std::int32_t nExpected;
  RunVerdict verdict;
  Bytes expected;  // empty: the picture as it was
};

// The expected bytes are worked out by hand from the rules: colours and pen
// styles copied as they are, every point moved and tested, pen plots in
// points of the pen in effect.
const RunCase RUN_CASES[] = {
    {"colours inside the run are copied as they are",
     {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x14, 0x14, 0xF0, 0x02, 0xFF}, {0, 3}, WHOLE_CANVAS_RIGHT_BY_TEN, 2, 2,
     RunVerdict::Repeatable,
     {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x14, 0x14, 0xF0, 0x02,  // the run
      0xF0, 0x01, 0xF6, 0x14, 0x14, 0x1E, 0x14, 0xF0, 0x02,  // x + 10
      0xF0, 0x01, 0xF6, 0x1E, 0x14, 0x28, 0x14, 0xF0, 0x02,  // x + 20
      0xFF}},
    // Vertices at x 10, 12, 14, 12: the second copy's third one, x 16, lies
    // right of 15 though its last one is back inside.
    {"a relative line that leaves the rectangle on its third vertex",
     {0xF0, 0x04, 0xF7, 0x0A, 0x0A, 0x20, 0x20, 0xA0, 0xFF}, {0, 2}, {1, 0, 0, 15, 0, 167}, 10, 1,
     RunVerdict::Repeatable,
     {0xF0, 0x04, 0xF7, 0x0A, 0x0A, 0x20, 0x20, 0xA0, 0xF0, 0x04, 0xF7, 0x0B, 0x0A, 0x20, 0x20, 0xA0, 0xFF}},
    {"an unused opcode inside the run refuses every copy", {0xF0, 0x04, 0xFB, 0x01, 0x02, 0xF8, 0x0A, 0x14, 0xFF},
     {0, 3}, WHOLE_CANVAS_RIGHT_BY_TEN, 10, 0, RunVerdict::Repeatable, {}},
    {"the end inside the run refuses every copy", {0xF8, 0x0A, 0x14, 0xFF}, {0, 2}, WHOLE_CANVAS_RIGHT_BY_TEN, 10,
     0, RunVerdict::HoldsEnd, {}},
    {"only colours and pen styles: nothing to move", {0xF0, 0x04, 0xF9, 0x10, 0xF8, 0x0A, 0x14, 0xFF}, {0, 2},
     WHOLE_CANVAS_RIGHT_BY_TEN, 10, 0, RunVerdict::NoCoordinates, {}},
    // Pattern 5 stays; x and y move.
    {"a splatter pen set inside the run", {0xF9, 0x20, 0xFA, 0x05, 0x0A, 0x14, 0xFF}, {0, 2}, {10, 5, 0, 159, 0, 167},
     2, 2, RunVerdict::Repeatable,
     {0xF9, 0x20, 0xFA, 0x05, 0x0A, 0x14, 0xF9, 0x20, 0xFA, 0x05, 0x14, 0x19, 0xF9, 0x20, 0xFA, 0x05, 0x1E, 0x1E,
      0xFF}},
    // Read as x, y pairs the plot would be cut short and refused.
    {"a splatter pen set before the run", {0xF9, 0x20, 0xF8, 0x0A, 0x14, 0xFA, 0x05, 0x0A, 0x14, 0xFF}, {1, 2},
     {1, 1, 0, 159, 0, 167}, 1, 1, RunVerdict::Repeatable,
     {0xF9, 0x20, 0xF8, 0x0A, 0x14, 0xFA, 0x05, 0x0A, 0x14, 0xF8, 0x0B, 0x15, 0xFA, 0x05, 0x0B, 0x15, 0xFF}},
    // A copy's plot would follow the run's splatter pen while its source followed a solid one.
    {"a run that turns a plot's solid pen into a splatter pen is refused",
     {0xF9, 0x00, 0xFA, 0x0A, 0x14, 0xF9, 0x20, 0xFF}, {1, 2}, WHOLE_CANVAS_RIGHT_BY_TEN, 10, 0,
     RunVerdict::PenLayoutChanges, {}},
    {"a pen change that keeps the splatter bit is no change of layout",
     {0xF9, 0x00, 0xFA, 0x0A, 0x14, 0xF9, 0x01, 0xFF}, {1, 2}, WHOLE_CANVAS_RIGHT_BY_TEN, 1, 1,
     RunVerdict::Repeatable, {0xF9, 0x00, 0xFA, 0x0A, 0x14, 0xF9, 0x01, 0xFA, 0x14, 0x14, 0xF9, 0x01, 0xFF}},
    {"a solid plot with a partial point", {0xF0, 0x04, 0xFA, 0x0A, 0x14, 0x1E, 0xFF}, {0, 2},
     WHOLE_CANVAS_RIGHT_BY_TEN, 10, 0, RunVerdict::Repeatable, {}},
    {"a splatter plot with a partial point", {0xF9, 0x20, 0xFA, 0x05, 0x0A, 0xFF}, {1, 1}, WHOLE_CANVAS_RIGHT_BY_TEN,
     10, 0, RunVerdict::Repeatable, {}},
    // x 150 - 150 = 0, then 106, then 212 right of 159.
    {"wrapping offsets", {0xF0, 0x04, 0xF8, 0x96, 0x14, 0xFF}, {0, 2}, {-150, 100, 0, 159, 0, 167}, 10, 1,
     RunVerdict::Repeatable, {0xF0, 0x04, 0xF8, 0x96, 0x14, 0xF0, 0x04, 0xF8, 0x00, 0x78, 0xFF}},
    {"wrapping offsets on x alone", {0xF0, 0x04, 0xF8, 0x96, 0x14, 0xFF}, {0, 2}, {-150, 0, 0, 159, 0, 167}, 10, 2,
     RunVerdict::Repeatable,
     {0xF0, 0x04, 0xF8, 0x96, 0x14, 0xF0, 0x04, 0xF8, 0x00, 0x14, 0xF0, 0x04, 0xF8, 0x6A, 0x14, 0xFF}},
    // The second fill leaves at x 160 on the second copy, which then leaves out the first fill's copy too.
    {"a copy is made whole or not at all", {0xF8, 0x0A, 0x14, 0xF8, 0x96, 0x14, 0xFF}, {0, 2}, {5, 0, 0, 159, 0, 167},
     10, 1, RunVerdict::Repeatable, {0xF8, 0x0A, 0x14, 0xF8, 0x96, 0x14, 0xF8, 0x0F, 0x14, 0xF8, 0x9B, 0x14, 0xFF}},
    {"a lone pen plot is repeated", {0xFA, 0x0A, 0x14, 0xFF}, {0, 1}, {1, 1, 0, 159, 0, 167}, 2, 2,
     RunVerdict::Repeatable, {0xFA, 0x0A, 0x14, 0xFA, 0x0B, 0x15, 0xFA, 0x0C, 0x16, 0xFF}},
    {"a run past the end of the list", {0xF8, 0x0A, 0x14, 0xFF}, {1, 4}, WHOLE_CANVAS_RIGHT_BY_TEN, 10, 0,
     RunVerdict::Repeatable, {}},
};

TEST(RepeatRun, CopiesTheRunWholeBehindTheOneBefore) {
  for (const RunCase& c : RUN_CASES) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, c.picture));
    const Bytes expected = c.expected.empty() ? c.picture : c.expected;
    std::int32_t nCount = -1;
    const RepetitionEnd end = RepeatInSequence(list, c.run, c.shift, c.nMax, nullptr, nCount);
    EXPECT_EQ(end, nCount == c.nMax ? RepetitionEnd::Maximum : RepetitionEnd::Refused);
    EXPECT_EQ(nCount, c.nExpected);
    EXPECT_EQ(StreamOf(list), expected);
    EXPECT_EQ(DescribeBrokenInvariant(list), "");

    ReferencePicture reference = *ReferencePicture::Frame(c.picture);
    EXPECT_EQ(ReferenceRepeatRun(reference, static_cast<std::size_t>(c.run.nFirst),
                                 static_cast<std::size_t>(c.run.nLength), c.shift, c.nMax),
              c.nExpected);
    EXPECT_EQ(reference.Stream(), expected);
  }
}

TEST(PlanRun, GivesEachRunItsVerdict) {
  for (const RunCase& c : RUN_CASES) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, c.picture));
    const std::optional<RunPlan> plan = PlanRun(list, c.run);
    const bool bInList = c.run.nFirst + c.run.nLength <= list.GetCommandCount();
    ASSERT_EQ(plan.has_value(), bInList);
    if (bInList) {
      EXPECT_EQ(plan->verdict, c.verdict);
    }
  }
}

// The preview makes the same copies on scratch storage, and the count knows
// how many without making them.
TEST(PreviewRepetitions, MakesTheCopiesOfARunThatTheListGets) {
  for (const RunCase& c : RUN_CASES) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, c.picture));
    const std::optional<RunPlan> plan = PlanRun(list, c.run);
    if (!plan) continue;
    const PreviewCopies preview =
        PreviewRepetitions(*plan, *list.GetCommandAt(c.run.nFirst), list.GetByteSize(), c.shift, c.nMax, 10000);
    EXPECT_EQ(preview.nCount, c.nExpected);
    EXPECT_EQ(preview.nRepeatCount, c.nExpected);
    EXPECT_EQ(preview.nByteSizeAfterRepeat,
              static_cast<std::int64_t>((c.expected.empty() ? c.picture : c.expected).size()));
    // The copies, opcodes and arguments, as they stand behind the run in the expected bytes.
    Bytes previewed(c.picture.begin(), c.picture.end());
    const Bytes copies = StreamOfCopies(preview);
    const auto nRunEnd = static_cast<std::ptrdiff_t>(plan->GetBytesPerCopy()) +
                         static_cast<std::ptrdiff_t>(list.GetCommandAt(c.run.nFirst)->GetOffset());
    previewed.insert(previewed.begin() + nRunEnd, copies.begin(), copies.end());
    EXPECT_EQ(previewed, c.expected.empty() ? c.picture : c.expected);
  }
}

TEST(RepetitionHistory, UndoTakesOutEveryCopyOfTheRunAndRedoMakesThemAgain) {
  for (const RunCase& c : RUN_CASES) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, c.picture));
    std::int32_t nCount = 0;
    RepeatInSequence(list, c.run, c.shift, c.nMax, nullptr, nCount);
    if (nCount == 0) continue;
    const Bytes repeated = StreamOf(list);
    CRepetitionHistory history;
    history.Record({c.run.nFirst, c.shift, nCount, c.run.nLength});
    ASSERT_TRUE(history.Undo(list));
    EXPECT_EQ(StreamOf(list), c.picture);
    ASSERT_EQ(history.Redo(list, nullptr), RedoResult::Redone);
    EXPECT_EQ(StreamOf(list), repeated);
    EXPECT_EQ(DescribeBrokenInvariant(list), "");
  }
}

}  // namespace
