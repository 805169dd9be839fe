// The preview's copies are the copies Repeat makes: the same count and the
// same bytes, for requests that stop at once, wrap round, stop at the
// maximum or go past the preview's cap; the list stays as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/pic_command_list.h"
#include "text_test_fixture.h"
#include "ui/preview_request.h"

namespace {

// Colour, a fill at (10, 20), an absolute line, a relative line, a y corner,
// a pen plot, a fill at (150, 20), the end.
const PictureBytes COMMANDS = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xF7, 0x50, 0x50, 0x12,
                               0x9A, 0xF4, 0x20, 0x30, 0x40, 0x50, 0xFA, 0x05, 0x06, 0xF8, 0x96, 0x14, 0xFF};
const std::int32_t FILL = 1, ABSOLUTE_LINE = 2, RELATIVE_LINE = 3, Y_CORNER = 4, PEN_PLOT = 5, RIGHT_FILL = 6;

struct PreviewCase {
  const char* name;
  std::int32_t nSource;
  RepeatParameters params;  // x and y offset, min x, max x, min y, max y, maximum
  std::int32_t nExpectedCount;
  bool bExpectedMore;
};

const PreviewCase CASES[] = {
    {"fill walks right until it leaves", FILL, {10, 0, 0, 45, 0, 167, 1000}, 3, false},
    {"first copy leaves the rectangle", FILL, {10, 0, 0, 15, 0, 167, 1000}, 0, false},
    {"the source itself outside counts nothing", FILL, {1, 0, 50, 60, 0, 167, 1000}, 0, false},
    {"offset taken modulo 256", FILL, {-250, 0, 0, 159, 0, 167, 7}, 7, false},
    {"x wraps past 255 into the rectangle once", RIGHT_FILL, {159, 0, 0, 159, 0, 167, 1000}, 1, false},
    {"maximum stops it", ABSOLUTE_LINE, {1, 1, 0, 159, 0, 167, 5}, 5, false},
    {"no maximum, no copies", ABSOLUTE_LINE, {1, 1, 0, 159, 0, 167, 0}, 0, false},
    {"relative line moves its start", RELATIVE_LINE, {3, -2, 0, 159, 0, 167, 1000}, 26, false},
    {"corner moves every point", Y_CORNER, {1, -1, 0, 159, 0, 167, 40}, 40, false},
    {"pen plot is no drawing command", PEN_PLOT, {1, 1, 0, 159, 0, 167, 10}, 0, false},
    {"a large maximum still stops at the rectangle", FILL, {1, 1, 0, 159, 0, 167, 20000}, 147, false},
    // x 10, 138, 10, ... never leaves: only the maximum stops it.
    {"exactly the cap", FILL, {128, 0, 0, 159, 0, 167, PREVIEW_COPY_CAP}, PREVIEW_COPY_CAP, false},
    {"one past the cap", FILL, {128, 0, 0, 159, 0, 167, PREVIEW_COPY_CAP + 1}, PREVIEW_COPY_CAP, true},
    {"far past the cap", FILL, {128, 0, 0, 159, 0, 167, 50000}, PREVIEW_COPY_CAP, true},
};

TEST(PreviewRepeatRequest, MakesTheCopiesRepeatMakesAndLeavesTheListAlone) {
  for (const PreviewCase& test : CASES) {
    CPicCommandList list;
    ASSERT_TRUE(LoadPictureBytes(list, COMMANDS));
    const std::optional<PreviewCopies> preview = PreviewRepeatRequest(list, test.nSource, test.params);
    EXPECT_EQ(GetListBytes(list), COMMANDS) << test.name;
    if (test.nSource == PEN_PLOT) {
      EXPECT_FALSE(preview.has_value()) << test.name;
      continue;
    }
    ASSERT_TRUE(preview.has_value()) << test.name;
    EXPECT_EQ(preview->nCount, test.nExpectedCount) << test.name;
    EXPECT_EQ(preview->bMoreThanCap, test.bExpectedMore) << test.name;

    CPicCommandList repeated;
    ASSERT_TRUE(LoadPictureBytes(repeated, COMMANDS));
    const int nMade = CreateRepetitions(repeated, test.nSource, test.params);
    if (!test.bExpectedMore) {
      EXPECT_EQ(nMade, preview->nCount) << test.name;
    }
    ASSERT_GE(nMade, preview->nCount) << test.name;
    for (std::int32_t k = 0; k < preview->nCount; ++k) {
      const CPicCommand* pCopy = repeated.GetCommandAt(test.nSource + 1 + k);
      ASSERT_NE(pCopy, nullptr);
      ASSERT_EQ(pCopy->GetOpcode(), preview->opcode);
      const auto made = pCopy->GetArguments();
      const auto previewed = preview->ArgumentsOf(k);
      ASSERT_TRUE(std::equal(made.begin(), made.end(), previewed.begin(), previewed.end()))
          << test.name << ", copy " << k;
    }
  }
}

TEST(PreviewRepeatRequest, RefusesIndicesOutsideTheList) {
  CPicCommandList list;
  ASSERT_TRUE(LoadPictureBytes(list, COMMANDS));
  const RepeatParameters params = {1, 1, 0, 159, 0, 167, 10};
  EXPECT_FALSE(PreviewRepeatRequest(list, -1, params).has_value());
  EXPECT_FALSE(PreviewRepeatRequest(list, list.GetCommandCount(), params).has_value());
}

TEST(CheckRepeatFieldsSilently, GivesTheParametersOnlyWhenRepeatWouldAccept) {
  const struct {
    RepeatFieldTexts texts;
    bool bAccepted;
  } cases[] = {
      {{"1", "0", "0", "159", "0", "167", "1000"}, true},
      {{"0", "0", "0", "159", "0", "167", "1000"}, false},  // both offsets zero
      {{"1", "0", "0", "160", "0", "167", "1000"}, false},
      {{"1", "0", "0", "159", "0", "167", ""}, false},
      {{"", "0", "0", "159", "0", "167", "10"}, false},
      {{"-5", "3", "10", "20", "30", "40", "-3"}, true},  // a negative maximum makes no copies, but passes
  };
  for (const auto& test : cases) {
    EXPECT_EQ(CheckRepeatFieldsSilently(test.texts).has_value(), test.bAccepted) << test.texts.strXOffset;
  }
}

}  // namespace
