// The texts of undo and redo, of the progress window, of the notice after a
// request cut short and of the picture-size warning.

#include "ui/undo_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "model/repetition_history.h"
#include "ui/number_text.h"
#include "ui/repeat_notices.h"

namespace {

// Both sentences start with a space because they are appended to a result that ends in a full
// stop.
const std::string SAVED = " Modified picture resource was saved to disk.";
const std::string NOT_SAVED = " An error occurred saving the modified picture. It has not been saved to disk.";

// The last number of a step is its count of copies, which alone changes the text here. A count of
// 1 takes the singular, and menu texts show large counts without separators.
TEST(FormatUndoMenuText, SaysWhatWouldBeUndoneOrRedone) {
  const RepetitionStep three = {1, {10, 0, 0, 45, 0, 167}, 3};
  const RepetitionStep one = {1, {10, 0, 0, 45, 0, 167}, 1};
  const RepetitionStep many = {1, {128, 0, 0, 159, 0, 167}, 1234567};
  // The tab divides the item's name from its shortcut, and the ampersand marks the access key.
  EXPECT_EQ(FormatUndoMenuText(&three), "&Undo Repetition (3 copies)\tCtrl+Z");
  EXPECT_EQ(FormatUndoMenuText(&one), "&Undo Repetition (1 copy)\tCtrl+Z");
  EXPECT_EQ(FormatRedoMenuText(&many), "&Redo Repetition (1234567 copies)\tCtrl+Y");
  // The items of an empty history, which the menu disables.
  EXPECT_EQ(FormatUndoMenuText(nullptr), "&Undo\tCtrl+Z");
  EXPECT_EQ(FormatRedoMenuText(nullptr), "&Redo\tCtrl+Y");
}

// The flag says whether the save worked. The undo or redo is reported as done in both cases, and
// only the second sentence differs.
TEST(FormatUndoResult, GivesTheCountAndTheSaveSentence) {
  EXPECT_EQ(FormatUndoResult(3, true), "The last repetition (3 copies) was undone." + SAVED);
  EXPECT_EQ(FormatUndoResult(1, false), "The last repetition (1 copy) was undone." + NOT_SAVED);
  EXPECT_EQ(FormatRedoResult(3, true), "The repetition (3 copies) was redone." + SAVED);
  EXPECT_EQ(FormatRedoResult(2, false), "The repetition (2 copies) was redone." + NOT_SAVED);
}

// The cases sit on both sides of a new group, 999 and 1,000. With a negative number the sign is
// not counted as a digit, so -1234 gives -1,234.
TEST(FormatThousands, GroupsDigitsInThrees) {
  const struct {
    std::int64_t nValue;
    const char* text;
  } cases[] = {
      {0, "0"},           {999, "999"},         {1000, "1,000"},           {65535, "65,535"},
      {100000, "100,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"}, {-4500, "-4,500"},
      {2147483647, "2,147,483,647"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatThousands(c.nValue), c.text) << c.nValue;
}

// 65,535 is the largest number 16 bits can hold, so the warning starts at 65,536. An empty text
// means there is nothing to warn about.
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

// The sizes fit a picture of 6 bytes with copies of 3 bytes each: 6 + 3 × 12,288 = 36,870, and 6 +
// 3 × 1 = 9.
TEST(FormatRepeatProgress, GivesCopiesAndSize) {
  EXPECT_EQ(FormatRepeatProgress(12288, 36870), "12,288 copies made so far. The picture is 36,870 bytes long.");
  EXPECT_EQ(FormatRepeatProgress(1, 9), "1 copy made so far. The picture is 9 bytes long.");
}

// An nListed of -1 means that the whole list is shown. Any other value is the number of lines that
// made it into the list, and it adds a sentence even when memory did not run out. Counts are
// written without separators here, unlike in the progress text.
TEST(FormatRepeatStopNotice, SaysHowManyCopiesAndWhetherAllAreListed) {
  const struct {
    std::int32_t nCount;
    bool bOutOfMemory;
    std::int64_t nListed;
    const char* text;
  } cases[] = {
      {0, false, -1, ""},  // an ordinary request needs no box
      {1000, false, -1, ""},
      {5000, true, -1, "Quorvel ran out of memory after 5000 repetitions. The repetitions made so far are kept."},
      {5000, true, 4000,
       "Quorvel ran out of memory after 5000 repetitions. The repetitions made so far are kept, but only the first "
       "4000 commands are listed."},
      {200000, false, 65536,
       "200000 repetitions of the operation were created, but Quorvel could not list all the commands. Only the "
       "first 65536 are listed."},
  };
  // Both numbers are printed on a failure because several cases share the same count.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatRepeatStopNotice(c.nCount, c.bOutOfMemory, c.nListed), c.text) << c.nCount << " " << c.nListed;
  }
}

// This notice speaks of the listing alone and names no repetitions.
TEST(FormatListingNotice, GivesTheLinesListed) {
  EXPECT_EQ(FormatListingNotice(12), "Quorvel could not list all the commands. Only the first 12 are listed.");
}

}  // namespace
