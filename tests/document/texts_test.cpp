// The texts of results, of the progress window, of the notice after a
// request cut short, of the picture-size warning and of the preview.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "document/count_text.h"
#include "document/notice_texts.h"
#include "document/preview_texts.h"
#include "document/result_texts.h"
#include "model/repetition_preview.h"
#include "tests/support/saved_texts.h"

namespace {


TEST(FormatRepeatResult, JoinsCountAndSaveSentence) {
  const struct {
    int nCount;
    bool bSaved;
    std::string expected;
  } cases[] = {
      {0, true, "0 repetitions of the operation were created. Modified picture resource was saved to disk."},
      {1, true, "1 repetitions of the operation were created. Modified picture resource was saved to disk."},
      {3, false,
       "3 repetitions of the operation were created. An error occurred saving the modified picture. "
       "It has not been saved to disk."},
      {0, false,
       "0 repetitions of the operation were created. An error occurred saving the modified picture. "
       "It has not been saved to disk."},
      {2147483647, true,
       "2147483647 repetitions of the operation were created. Modified picture resource was saved to disk."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRepeatResult(c.nCount, c.bSaved), c.expected);
  }
}

TEST(FormatUndoResult, GivesTheCountAndTheSaveSentence) {
  EXPECT_EQ(FormatUndoResult(3, true), "The last repetition (3 copies) was undone." + SAVED);
  EXPECT_EQ(FormatUndoResult(1, false), "The last repetition (1 copy) was undone." + NOT_SAVED);
  EXPECT_EQ(FormatRedoResult(3, true), "The repetition (3 copies) was redone." + SAVED);
  EXPECT_EQ(FormatRedoResult(2, false), "The repetition (2 copies) was redone." + NOT_SAVED);
}

TEST(FormatCopyCount, IsTheOneWordingOfCopies) {
  EXPECT_EQ(FormatCopyCount(0), "0 copies");
  EXPECT_EQ(FormatCopyCount(1), "1 copy");
  EXPECT_EQ(FormatCopyCount(12288), "12,288 copies");
  EXPECT_EQ(FormatUndoResult(1234567, true), "The last repetition (1,234,567 copies) was undone." + SAVED);
  EXPECT_EQ(FormatCopiesText(403101), "Repeat makes 403,101 copies");
  EXPECT_EQ(FormatCopiesText(1), "Repeat makes 1 copy");
}

TEST(FormatThousands, GroupsDigitsInThrees) {
  const struct {
    std::int64_t nValue;
    const char* text;
  } cases[] = {
      {0, "0"},           {999, "999"},         {1000, "1,000"},           {65535, "65,535"},
      {100000, "100,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"}, {-4500, "-4,500"},
      {2147483647, "2,147,483,647"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatThousands(c.nValue), c.text) << c.nValue;
}

TEST(FormatPictureSizeWarning, WarnsOnlyBeyondSixteenBits) {
  EXPECT_EQ(FormatPictureSizeWarning(0), "");
  EXPECT_EQ(FormatPictureSizeWarning(65535), "");
  EXPECT_EQ(FormatPictureSizeWarning(65536),
            "The picture is now 65,536 bytes long. An AGI game can hold a picture of at most 65,535 bytes, so this "
            "one cannot be put into a game as it is.");
  EXPECT_EQ(FormatPictureSizeWarning(3000006),
            "The picture is now 3,000,006 bytes long. An AGI game can hold a picture of at most 65,535 bytes, so "
            "this one cannot be put into a game as it is.");
}

TEST(FormatRepeatProgress, GivesCopiesAndSize) {
  EXPECT_EQ(FormatRepeatProgress(12288, 36870), "12,288 copies made so far. The picture is 36,870 bytes long.");
  EXPECT_EQ(FormatRepeatProgress(1, 9), "1 copy made so far. The picture is 9 bytes long.");
}

TEST(FormatRepeatStopNotice, SaysHowManyCopiesMemoryLeftRoomFor) {
  const struct {
    std::int32_t nCount;
    bool bOutOfMemory;
    const char* text;
  } cases[] = {
      {0, false, ""},  // an ordinary request needs no box
      {1000, false, ""},
      {5000, true, "Quorvel ran out of memory after 5000 repetitions. The repetitions made so far are kept."},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatRepeatStopNotice(c.nCount, c.bOutOfMemory), c.text) << c.nCount;
}

TEST(FormatChangeNotice, PutsTheSizeWarningBehindTheNotice) {
  const std::string warning = FormatPictureSizeWarning(70000);
  EXPECT_EQ(FormatChangeNotice("", 100), "");
  EXPECT_EQ(FormatChangeNotice("Notice.", 100), "Notice.");
  EXPECT_EQ(FormatChangeNotice("", 70000), warning);
  EXPECT_EQ(FormatChangeNotice("Notice.", 70000), "Notice. " + warning);
}

TEST(FormatSizeText, GivesTheSizeAgainstWhatAGameHolds) {
  EXPECT_EQ(FormatSizeText(1234, std::nullopt), "1,234 of 65,535 bytes");
  EXPECT_EQ(FormatSizeText(1234, 1300), "1,300 of 65,535 bytes after Repeat");
  EXPECT_FALSE(IsSizeWarning(65535, 65535));
  EXPECT_TRUE(IsSizeWarning(65536, std::nullopt));
  EXPECT_TRUE(IsSizeWarning(100, 65536));
}

// The status bar's words on a preview: the copies Repeat makes, all of them
// though the preview keeps only the first, and the size after them.
TEST(DescribePreview, GivesTheCopiesAndTheSizeAfterRepeat) {
  const struct {
    std::int32_t nKept;  // -1: nothing previewed
    std::int32_t nRepeatCount;
    std::int64_t nSizeAfter;
    std::int64_t nSize;
    PreviewTexts expected;
  } cases[] = {
      {3, 3, 109, 100, {"Repeat makes 3 copies", "109 of 65,535 bytes after Repeat", false}},
      {10000, 50000, 150100, 100, {"Repeat makes 50,000 copies", "150,100 of 65,535 bytes after Repeat", true}},
      {-1, 0, 0, 70000, {"", "70,000 of 65,535 bytes", true}},
  };
  for (const auto& c : cases) {
    PreviewCopies preview;
    preview.nCount = c.nKept;
    preview.bMoreThanCap = c.nKept < c.nRepeatCount;
    preview.nRepeatCount = c.nRepeatCount;
    preview.nByteSizeAfterRepeat = c.nSizeAfter;
    const PreviewTexts texts = DescribePreview(c.nKept < 0 ? nullptr : &preview, c.nSize);
    EXPECT_EQ(texts.copies, c.expected.copies);
    EXPECT_EQ(texts.size, c.expected.size);
    EXPECT_EQ(texts.bSizeWarning, c.expected.bSizeWarning) << c.expected.size;
  }
}

TEST(FormatPhaseProgress, SaysHowFarTheSaveOrTheDrawingHasGot) {
  EXPECT_EQ(FormatPhaseProgress(RequestPhase::Saving, 65536, 600006),
            "Saving the picture: 65,536 of 600,006 bytes written.");
  EXPECT_EQ(FormatPhaseProgress(RequestPhase::Drawing, 1, 200003),
            "Drawing the picture: 1 of 200,003 commands drawn.");
}

}  // namespace
