// The document's edits of a run beside Repeat: each one saved straight away
// with its Information text, refused whole with a text that names the
// command, one step of undo and redo that gives back the exact bytes, a
// failed save that keeps the edit, and a paste from another picture.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "document/picture_doc.h"
#include "tests/support/picture_lists.h"

namespace {

const std::string SAVED = " Modified picture resource was saved to disk.";
const std::string NOT_SAVED = " An error occurred saving the modified picture. It has not been saved to disk.";

// Offsets: 0 colour, 2 line (10, 20)-(30, 40), 7 fill (12, 22), 10 fill (155, 20), 13 end.
const Bytes PICTURE = {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xF8, 0x0C, 0x16, 0xF8, 0x9B, 0x14, 0xFF};

class CPictureDocEditTest : public ::testing::Test {
public:  // the tables' edits reach the document through the fixture
  void SetUp() override {
    m_path = m_folder.Write("picture.004", PICTURE);
    m_document.OpenFile(m_path);
  }
  void SetOffsets(const char* x, const char* y) {
    m_document.SetFieldText(RepeatField::XOffset, x);
    m_document.SetFieldText(RepeatField::YOffset, y);
  }

  CTempFolder m_folder;
  std::string m_path;
  CPictureDoc m_document;
};

TEST_F(CPictureDocEditTest, EachEditSavesSaysWhatItDidAndUndoesToTheExactBytes) {
  const struct {
    const char* name;
    std::int32_t nFirst, nCount;
    std::function<DocOutcome(CPictureDocEditTest&)> edit;
    Bytes file;
    std::string information, undone, redone;
    LineSelection selection;
  } cases[] = {
      {"delete", 1, 2, [](auto& t) { return t.m_document.Delete(); },
       {0xF0, 0x01, 0xF8, 0x9B, 0x14, 0xFF}, "Deleted 2 commands." + SAVED,
       "The last deletion (2 commands) was undone." + SAVED, "The deletion (2 commands) was redone." + SAVED,
       {1, 1, true, 1}},
      {"move", 1, 2, [](auto& t) { t.SetOffsets("5", "-3"); return t.m_document.Move(); },
       {0xF0, 0x01, 0xF6, 0x0F, 0x11, 0x23, 0x25, 0xF8, 0x11, 0x13, 0xF8, 0x9B, 0x14, 0xFF},
       "Moved 2 commands by 5, -3." + SAVED, "The last move (2 commands) was undone." + SAVED,
       "The move (2 commands) was redone." + SAVED, {1, 2, true, 1}},
      {"mirror", 1, 2, [](auto& t) { return t.m_document.Mirror(MirrorAxis::Horizontal, MirrorAbout::Run); },
       {0xF0, 0x01, 0xF6, 0x1E, 0x14, 0x0A, 0x28, 0xF8, 0x1C, 0x16, 0xF8, 0x9B, 0x14, 0xFF},
       "Mirrored 2 commands left to right about their middle." + SAVED,
       "The last mirroring (2 commands) was undone." + SAVED, "The mirroring (2 commands) was redone." + SAVED,
       {1, 2, true, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_document.SelectRun(c.nFirst, c.nCount));
    const DocOutcome outcome = c.edit(*this);
    EXPECT_TRUE(outcome.GetBoxTexts().empty());
    EXPECT_EQ(ReadFileBytes(m_path), c.file);
    EXPECT_EQ(m_document.GetInformation(), c.information);
    EXPECT_EQ(m_document.GetSelection(), c.selection);
    ASSERT_TRUE(m_document.CanUndo());
    m_document.Undo();
    EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
    EXPECT_EQ(m_document.GetInformation(), c.undone);
    EXPECT_EQ(m_document.GetSelection(), RunSelection(c.nFirst, c.nCount));
    m_document.Redo(nullptr);
    EXPECT_EQ(ReadFileBytes(m_path), c.file);
    EXPECT_EQ(m_document.GetInformation(), c.redone);
    m_document.Undo();
    EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
  }
}

TEST_F(CPictureDocEditTest, ARefusedEditNamesTheCommandAndChangesNothing) {
  const std::string UNCHANGED = " Nothing was changed.";
  const struct {
    const char* name;
    std::int32_t nFirst, nCount;
    std::function<DocOutcome(CPictureDocEditTest&)> edit;
    std::string information;
  } cases[] = {
      {"delete the end", 3, 2, [](auto& t) { return t.m_document.Delete(); },
       "The command \"13. End picture\" ends the picture and cannot be deleted." + UNCHANGED},
      {"move off the canvas", 1, 3, [](auto& t) { t.SetOffsets("5", "0"); return t.m_document.Move(); },
       "The command \"10. Fill\" cannot be moved: its point (155, 20) would be at (160, 20), off the picture (x 0 "
       "to 159, y 0 to 167)." + UNCHANGED},
      {"move a colour", 0, 1, [](auto& t) { t.SetOffsets("1", "0"); return t.m_document.Move(); },
       "The selected commands have no points to be moved." + UNCHANGED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_document.SelectRun(c.nFirst, c.nCount));
    const DocOutcome outcome = c.edit(*this);
    EXPECT_TRUE(outcome.GetBoxTexts().empty());
    EXPECT_EQ(m_document.GetInformation(), c.information);
    EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
    EXPECT_EQ(StreamOf(const_cast<CPicCommandList&>(m_document.GetCommandList())), PICTURE);
    EXPECT_FALSE(m_document.CanUndo());
  }
}

TEST_F(CPictureDocEditTest, MoveChecksItsOffsetsAsRepeatDoes) {
  m_document.Select(2);
  SetOffsets("0", "0");
  DocOutcome outcome = m_document.Move();
  EXPECT_EQ(outcome.GetBoxTexts(), std::vector<std::string>{"The x and y offsets cannot both be zero"});
  EXPECT_EQ(outcome.focusField, RepeatField::XOffset);
  SetOffsets("1", "168");
  outcome = m_document.Move();
  EXPECT_EQ(outcome.GetBoxTexts(), std::vector<std::string>{"The y offset must be between -167 and 167"});
  EXPECT_EQ(outcome.focusField, RepeatField::YOffset);
  // The bounds and the maximum are Repeat's alone.
  m_document.SetFieldText(RepeatField::MaxRepetitions, "");
  SetOffsets("1", "1");
  EXPECT_TRUE(m_document.Move().GetBoxTexts().empty());
  EXPECT_EQ(m_document.GetInformation(), "Moved 1 command by 1, 1." + SAVED);
  EXPECT_EQ(ReadFileBytes(m_path), (Bytes{0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xF8, 0x0D, 0x17, 0xF8, 0x9B,
                                          0x14, 0xFF}));
}

TEST_F(CPictureDocEditTest, EachEditIsOfferedOnlyWhereItApplies) {
  const struct {
    std::vector<std::int32_t> lines;
    bool bDelete, bMove, bCopy, bPaste;
  } cases[] = {
      {{1, 2}, true, true, true, true},
      {{0}, true, false, true, true},     // a colour has no points
      {{3, 4}, false, true, false, true},  // the end is in it
      {{1, 3}, false, false, false, false},  // lines with a gap
      {{}, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.lines));
    ASSERT_TRUE(m_document.SelectLines(c.lines));
    EXPECT_EQ(m_document.CanDeleteSelection(), c.bDelete);
    EXPECT_EQ(m_document.CanMoveSelection(), c.bMove);
    EXPECT_EQ(m_document.CanCopySelection(), c.bCopy);
    EXPECT_EQ(m_document.CanPaste(), c.bPaste);
  }
}

TEST_F(CPictureDocEditTest, APasteFromAnotherPictureCarriesItsStateAndUndoesWhole) {
  // The other picture fills in colour 4 with a splatter pen.
  CPictureDoc other;
  other.OpenFile(m_folder.Write("picture.005", {0xF0, 0x04, 0xF9, 0x20, 0xF8, 0x01, 0x02, 0xFF}));
  ASSERT_TRUE(other.Select(2));
  const std::optional<CopiedRun> copied = other.Copy();
  ASSERT_TRUE(copied);
  EXPECT_EQ(other.GetInformation(), "Copied 1 command.");
  EXPECT_EQ(copied->text, "4. Fill\tF8 01 02\n");
  ASSERT_TRUE(m_document.Select(0));
  EXPECT_TRUE(m_document.Paste(copied->clip).GetBoxTexts().empty());
  const Bytes pasted = {0xF0, 0x01, 0xF0, 0x04, 0xF9, 0x20, 0xF8, 0x01, 0x02, 0xF0, 0x01, 0xF9, 0x00,
                        0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xF8, 0x0C, 0x16, 0xF8, 0x9B, 0x14, 0xFF};
  EXPECT_EQ(ReadFileBytes(m_path), pasted);
  EXPECT_EQ(m_document.GetInformation(),
            "Pasted 1 command, with 4 commands that keep the drawing state as it was." + SAVED);
  EXPECT_EQ(m_document.GetSelection(), RunSelection(1, 5));
  m_document.Undo();
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
  EXPECT_EQ(m_document.GetInformation(), "The last paste (5 commands) was undone." + SAVED);
  EXPECT_EQ(m_document.GetSelection(), RunSelection(0, 1));
  // Pasting with the end selected puts the run in front of it, where it is drawn.
  ASSERT_TRUE(m_document.Select(4));
  m_document.Paste(copied->clip);
  const Bytes atEnd = {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xF8, 0x0C, 0x16, 0xF8, 0x9B, 0x14,
                       0xF0, 0x04, 0xF9, 0x20, 0xF8, 0x01, 0x02, 0xF0, 0x01, 0xF9, 0x00, 0xFF};
  EXPECT_EQ(ReadFileBytes(m_path), atEnd);
}

TEST_F(CPictureDocEditTest, AFailedSaveKeepsTheEditAndSaysSo) {
  m_document.SelectRun(1, 2);
  ASSERT_EQ(chmod(m_folder.GetPath().c_str(), 0500), 0);
  ASSERT_EQ(chmod(m_path.c_str(), 0400), 0);
  EXPECT_EQ(m_document.Delete().GetBoxTexts(), std::vector<std::string>{"Unable to open file for writing"});
  EXPECT_EQ(m_document.GetInformation(), "Deleted 2 commands." + NOT_SAVED);
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
  EXPECT_EQ(StreamOf(const_cast<CPicCommandList&>(m_document.GetCommandList())),
            (Bytes{0xF0, 0x01, 0xF8, 0x9B, 0x14, 0xFF}));
  EXPECT_FALSE(m_document.IsSaved());
  ASSERT_EQ(chmod(m_folder.GetPath().c_str(), 0700), 0);
  ASSERT_EQ(chmod(m_path.c_str(), 0600), 0);
  m_document.Undo();
  EXPECT_TRUE(m_document.IsSaved());
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
}

}  // namespace
