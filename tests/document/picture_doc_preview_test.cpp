// The document's preview is the copies Repeat makes: the same count and the
// same bytes, for requests that stop at once, wrap round, stop at the
// maximum or go past the preview's cap; the picture stays as it was until
// Repeat. The preview follows the selection and every field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/picture_doc.h"
#include "tests/support/picture_lists.h"
#include "tests/support/repeat_field_texts.h"

namespace {

// Colour, a fill at (10, 20), an absolute line, a relative line, a y corner,
// a pen plot, a fill at (150, 20), the end.
const Bytes COMMANDS = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xF7, 0x50, 0x50, 0x12,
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
    {"fill walks right until it leaves", FILL, {{10, 0, 0, 45, 0, 167}, 1000}, 3, false},
    {"first copy leaves the rectangle", FILL, {{10, 0, 0, 15, 0, 167}, 1000}, 0, false},
    {"the source itself outside counts nothing", FILL, {{1, 0, 50, 60, 0, 167}, 1000}, 0, false},
    {"x wraps below 0 into the rectangle, then leaves it", RIGHT_FILL, {{-150, 0, 0, 159, 0, 167}, 7}, 2, false},
    {"x wraps past 255 into the rectangle once", RIGHT_FILL, {{159, 0, 0, 159, 0, 167}, 1000}, 1, false},
    {"maximum stops it", ABSOLUTE_LINE, {{1, 1, 0, 159, 0, 167}, 5}, 5, false},
    {"no maximum, no copies", ABSOLUTE_LINE, {{1, 1, 0, 159, 0, 167}, 0}, 0, false},
    {"relative line moves its start", RELATIVE_LINE, {{3, -2, 0, 159, 0, 167}, 1000}, 26, false},
    {"corner moves every point", Y_CORNER, {{1, -1, 0, 159, 0, 167}, 40}, 40, false},
    {"a lone pen plot moves its point", PEN_PLOT, {{1, 1, 0, 159, 0, 167}, 10}, 10, false},
    {"a large maximum still stops at the rectangle", FILL, {{1, 1, 0, 159, 0, 167}, 20000}, 147, false},
    // x 10, 138, 10, ... never leaves: only the maximum stops it.
    {"exactly the cap", FILL, {{128, 0, 0, 159, 0, 167}, PREVIEW_COPY_CAP}, PREVIEW_COPY_CAP, false},
    {"one past the cap", FILL, {{128, 0, 0, 159, 0, 167}, PREVIEW_COPY_CAP + 1}, PREVIEW_COPY_CAP, true},
    {"far past the cap", FILL, {{128, 0, 0, 159, 0, 167}, 50000}, PREVIEW_COPY_CAP, true},
};

// Open on a copy of the bytes, with the line selected and the request typed in.
class CPreviewTest : public ::testing::Test {
protected:
  void OpenAndRequest(std::int32_t nLine, const RepeatParameters& params) {
    m_path = m_folder.Write("picture.001", COMMANDS);
    m_document.OpenFile(m_path);
    m_document.Select(nLine);
    SetRepeatFields(m_document, TextsOf(params));
  }

  CTempFolder m_folder;
  std::string m_path;
  CPictureDoc m_document;
};

TEST_F(CPreviewTest, MakesTheCopiesRepeatMakesAndLeavesThePictureAlone) {
  for (const PreviewCase& test : CASES) {
    SCOPED_TRACE(test.name);
    OpenAndRequest(test.nSource, test.params);
    const PreviewCopies* pPreview = m_document.GetPreview();
    EXPECT_EQ(ReadFileBytes(m_path), COMMANDS);
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pPreview->nCount, test.nExpectedCount);
    EXPECT_EQ(pPreview->bMoreThanCap, test.bExpectedMore);
    const PreviewCopies preview = *pPreview;

    m_document.Repeat(nullptr);
    CPicCommandList repeated;
    ASSERT_TRUE(LoadBytes(repeated, ReadFileBytes(m_path)));
    const std::int32_t nMade = m_document.GetUndoStep() ? m_document.GetUndoStep()->nCount : 0;
    if (!test.bExpectedMore) {
      EXPECT_EQ(nMade, preview.nCount);
    }
    ASSERT_GE(nMade, preview.nCount);
    EXPECT_EQ(nMade, preview.nRepeatCount) << "the exact count, past the cap too";
    for (std::int32_t k = 0; k < preview.nCount; ++k) {
      const CPicCommand* pCopy = repeated.GetCommandAt(test.nSource + 1 + k);
      ASSERT_NE(pCopy, nullptr);
      ASSERT_EQ(pCopy->GetOpcode(), preview.OpcodeOf(0));
      const auto made = pCopy->GetArguments();
      const auto previewed = preview.ArgumentsOf(k);
      ASSERT_TRUE(std::equal(made.begin(), made.end(), previewed.begin(), previewed.end())) << "copy " << k;
    }
  }
}

TEST_F(CPreviewTest, FollowsTheSelectionAndTheFields) {
  OpenAndRequest(FILL, {{10, 0, 0, 45, 0, 167}, 1000});
  ASSERT_NE(m_document.GetPreview(), nullptr);
  EXPECT_EQ(m_document.GetPreview()->nCount, 3);
  m_document.SetFieldText(RepeatField::MaxX, "35");
  EXPECT_EQ(m_document.GetPreview()->nCount, 2);
  m_document.SetFieldText(RepeatField::XOffset, "0");  // both offsets zero: Repeat would refuse
  EXPECT_EQ(m_document.GetPreview(), nullptr);
  EXPECT_FALSE(m_document.GetRequest().has_value());
  m_document.SetFieldText(RepeatField::XOffset, "10");
  EXPECT_EQ(m_document.GetPreview()->nCount, 2);
  m_document.Select(0);  // a colour change cannot be repeated
  EXPECT_EQ(m_document.GetPreview(), nullptr);
  EXPECT_TRUE(m_document.GetRequest().has_value());
}

// Worked out when asked for, the preview is still the one of the picture as
// each change of its commands leaves it.
TEST_F(CPreviewTest, FollowsEveryChangeOfTheCommands) {
  OpenAndRequest(FILL, {{10, 0, 0, 45, 0, 167}, 1000});
  const std::int64_t nSize = static_cast<std::int64_t>(COMMANDS.size());
  ASSERT_NE(m_document.GetPreview(), nullptr);
  EXPECT_EQ(m_document.GetPreview()->nByteSizeAfterRepeat, nSize + 3 * 3);
  m_document.Repeat(nullptr);
  EXPECT_EQ(m_document.GetPreview(), nullptr);  // the copies just made are shown
  m_document.SetFieldText(RepeatField::MaxRepetitions, "2");
  ASSERT_NE(m_document.GetPreview(), nullptr);
  EXPECT_EQ(m_document.GetPreview()->nRepeatCount, 2);
  EXPECT_EQ(m_document.GetPreview()->nByteSizeAfterRepeat, nSize + 3 * 3 + 2 * 3);
  m_document.Undo();
  ASSERT_NE(m_document.GetPreview(), nullptr);
  EXPECT_EQ(m_document.GetPreview()->nByteSizeAfterRepeat, nSize + 2 * 3);
  m_document.Redo(nullptr);
  EXPECT_EQ(m_document.GetPreview(), nullptr);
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
    EXPECT_EQ(CheckRepeatFieldsSilently(test.texts).has_value(), test.bAccepted) << test.texts[0];
  }
}

}  // namespace
