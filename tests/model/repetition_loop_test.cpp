// The repeat loop on the list: each copy made from the one before, inserted
// behind it, until a copy is refused, the maximum is reached or the progress
// stops it; and the loop of the preview on scratch storage, which stops at
// the same points.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/repetition_loop.h"
#include "model/repetition_preview.h"
#include "tests/support/picture_lists.h"

namespace {

// Colour, a fill at (10, 20), an absolute line, the end: offsets 0, 2, 5, 10.
const Bytes FOUR_COMMANDS = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF};

struct LoopCase {
  const char* name;
  Bytes picture;
  std::int32_t nSource;
  RepeatShift shift;
  std::int32_t nMax;
  std::int32_t nExpected;
  RepetitionEnd end;
  Bytes expected;  // empty: the picture as it was
};

const LoopCase LOOP_CASES[] = {
    {"each copy from the one before until x 50 leaves the rectangle", FOUR_COMMANDS, 1, {10, 0, 0, 45, 0, 167}, 1000,
     3, RepetitionEnd::Refused,
     {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x14, 0x14, 0xF8, 0x1E, 0x14, 0xF8, 0x28, 0x14, 0xF6, 0x01, 0x02, 0x03,
      0x04, 0xFF}},
    {"the maximum stops it", FOUR_COMMANDS, 1, {10, 0, 0, 159, 0, 167}, 2, 2, RepetitionEnd::Maximum,
     {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x14, 0x14, 0xF8, 0x1E, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF}},
    {"no maximum, no copy", FOUR_COMMANDS, 1, {10, 0, 0, 159, 0, 167}, 0, 0, RepetitionEnd::Maximum, {}},
    {"a negative maximum counts as none", FOUR_COMMANDS, 1, {10, 0, 0, 159, 0, 167}, -2147483647 - 1, 0,
     RepetitionEnd::Maximum, {}},
    {"y moves up until it wraps to 251", {0xF8, 0x0A, 0x14, 0xFF}, 0, {0, -5, 0, 159, 0, 167}, 1000, 4,
     RepetitionEnd::Refused,
     {0xF8, 0x0A, 0x14, 0xF8, 0x0A, 0x0F, 0xF8, 0x0A, 0x0A, 0xF8, 0x0A, 0x05, 0xF8, 0x0A, 0x00, 0xFF}},
    {"an unassigned opcode is never copied", {0xF0, 0x04, 0xFB, 0x0A, 0x14, 0xFF}, 1, {10, 0, 0, 159, 0, 167}, 1000,
     0, RepetitionEnd::Refused, {}},
    {"the first copy already leaves", FOUR_COMMANDS, 1, {10, 0, 0, 19, 0, 167}, 1000, 0, RepetitionEnd::Refused, {}},
    {"an upper bound past the canvas refuses every copy", FOUR_COMMANDS, 1, {10, 0, 0, 160, 0, 167}, 1000, 0,
     RepetitionEnd::Refused, {}},
};

TEST(RepeatInSequence, CopiesEachCopyUntilRefusedOrTheMaximum) {
  for (const LoopCase& c : LOOP_CASES) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, c.picture));
    std::int32_t nCount = -1;
    EXPECT_EQ(RepeatInSequence(list, c.nSource, c.shift, c.nMax, nullptr, nCount), c.end);
    EXPECT_EQ(nCount, c.nExpected);
    EXPECT_EQ(StreamOf(list), c.expected.empty() ? c.picture : c.expected);
    EXPECT_EQ(DescribeBrokenInvariant(list), "");
  }
}

TEST(PreviewRepetitions, StopsWhereTheListsLoopStops) {
  for (const LoopCase& c : LOOP_CASES) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, c.picture));
    const PreviewCopies preview =
        PreviewRepetitions(*list.GetCommandAt(c.nSource), list.GetByteSize(), c.shift, c.nMax, 10000);
    EXPECT_EQ(preview.nCount, c.nExpected);
    EXPECT_FALSE(preview.bMoreThanCap);
  }
}

// Stops the loop at the report after nStopAt copies, and notes every report.
class CStoppingProgress : public CRepetitionProgress {
public:
  explicit CStoppingProgress(std::int32_t nStopAt) : m_nStopAt(nStopAt) {}
  bool Continue(std::int32_t nCount, std::int64_t nByteSize) override {
    m_reports.push_back({nCount, nByteSize});
    return nCount < m_nStopAt;
  }
  std::vector<std::pair<std::int32_t, std::int64_t>> m_reports;

private:
  std::int32_t m_nStopAt;
};

TEST(RepeatInSequence, ReportsEveryIntervalAndStopsWhenTheProgressSays) {
  constexpr std::int32_t INTERVAL = CRepetitionProgress::REPORT_INTERVAL;
  // x 10, 138, 10, ...: only the maximum or the progress ends it.
  const RepeatShift backAndForth = {128, 0, 0, 159, 0, 167};
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, FOUR_COMMANDS));
  CStoppingProgress progress(2 * INTERVAL);
  std::int32_t nCount = 0;
  EXPECT_EQ(RepeatInSequence(list, 1, backAndForth, 5 * INTERVAL, &progress, nCount), RepetitionEnd::Stopped);
  EXPECT_EQ(nCount, 2 * INTERVAL);
  const std::int64_t nSize = static_cast<std::int64_t>(FOUR_COMMANDS.size());
  const std::vector<std::pair<std::int32_t, std::int64_t>> expected = {{INTERVAL, nSize + 3 * INTERVAL},
                                                                       {2 * INTERVAL, nSize + 6 * INTERVAL}};
  EXPECT_EQ(progress.m_reports, expected);
  EXPECT_EQ(list.GetCommandCount(), 4 + 2 * INTERVAL);

  // A loop that reaches its maximum makes no last report.
  CStoppingProgress never(1 << 30);
  EXPECT_EQ(RepeatInSequence(list, 1, backAndForth, INTERVAL, &never, nCount), RepetitionEnd::Maximum);
  EXPECT_TRUE(never.m_reports.empty());
}

}  // namespace
