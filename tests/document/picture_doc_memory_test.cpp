// A request that runs out of memory part-way keeps the copies made, saves
// them, says so, and can be undone like any other.

#include <gtest/gtest.h>

#include <string>

#include "document/picture_doc.h"
#include "tests/support/allocation_limit.h"
#include "tests/support/picture_lists.h"
#include "tests/support/repeat_field_texts.h"

namespace {

const Bytes COLOUR_FILL_END = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF};

TEST(PictureDocMemory, ARequestCutShortKeepsSavesAndReportsItsCopies) {
  CTempFolder folder;
  const std::string path = folder.Write("picture.001", COLOUR_FILL_END);
  CPictureDoc document;
  document.OpenFile(path);
  ASSERT_TRUE(document.Select(1));
  // x 10, 138, 10, ...: only the maximum, or memory, stops it.
  SetRepeatFields(document, {"128", "0", "0", "159", "0", "167", "1000000"});
  DocOutcome outcome;
  {
    // The list's storage grows in blocks of at most about 650 kB; a block of
    // that size fails once the list is some 30,000 commands long.
    const CLargeAllocationFailure failure(512 * 1024);
    outcome = document.Repeat(nullptr);
    ASSERT_TRUE(failure.HasFailed()) << "memory never ran out";
  }
  const std::int32_t nCopies = document.GetUndoStep()->nCount;
  ASSERT_GT(nCopies, 0);
  ASSERT_LT(nCopies, 1000000);
  const std::string count = std::to_string(nCopies);
  const std::vector<std::string> boxes = outcome.GetBoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  const std::string notice =
      "Quorvel ran out of memory after " + count + " repetitions. The repetitions made so far are kept.";
  EXPECT_EQ(boxes[0].rfind(notice, 0), 0u) << boxes[0];
  EXPECT_FALSE(outcome.IsRefused());
  EXPECT_EQ(document.GetInformation(),
            count + " repetitions of the operation were created. Modified picture resource was saved to disk.");
  EXPECT_EQ(ReadFileBytes(path).size(), COLOUR_FILL_END.size() + 3u * static_cast<std::size_t>(nCopies));

  document.Undo();
  EXPECT_EQ(ReadFileBytes(path), COLOUR_FILL_END);
}

}  // namespace
