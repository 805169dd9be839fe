// The document's selection of runs: the guidance on a run, on lines picked
// apart and on runs that can never be repeated; Shift+click's extension from
// the anchor; Repeat of a run, which keeps the run selected, with its exact
// preview; and an undo that takes out every copy of the run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/command_text.h"
#include "document/picture_doc.h"
#include "tests/support/picture_lists.h"
#include "tests/support/repeat_field_texts.h"
#include "tests/support/saved_texts.h"

namespace {

const std::string ONE_COMMAND =
    "To repeat the selected command, fill out the information to the right of the command list box and click "
    "Repeat.";
const std::string NO_COORDINATES = "Commands that do not have x and y coordinates cannot be repeated.";
const std::string END_PICTURE = "The end picture command may not be repeated.";
const std::string NO_SELECTION = "To repeat a command, you must first select the command you wish to repeat.";

std::string GroupText(int nCommands) {
  return "To repeat the " + std::to_string(nCommands) +
         " selected commands as one group, fill out the information to the right of the command list box and click "
         "Repeat.";
}

// 0 colour, 1 line, 2 fill, 3 pen plot (solid), 4 splatter pen, 5 pen plot (splatter), 6 colour, 7 pen style, 8 end.
const Bytes PICTURE = {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x14, 0x14, 0xF8, 0x0C, 0x16, 0xFA, 0x0A, 0x14,
                       0xF9, 0x20, 0xFA, 0x05, 0x0A, 0x14, 0xF0, 0x02, 0xF9, 0x00, 0xFF};

class CPictureDocRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_path = m_folder.Write("picture.003", PICTURE);
    m_document.OpenFile(m_path);
  }

  CTempFolder m_folder;
  std::string m_path;
  CPictureDoc m_document;
};

TEST_F(CPictureDocRunTest, EachSelectionGetsItsGuidance) {
  const struct {
    const char* name;
    std::vector<std::int32_t> lines;
    std::string information;
    bool bRepeatable;
    LineSelection selection;
  } cases[] = {
      {"a run of four", {0, 1, 2, 3}, GroupText(4), true, {0, 4, true, 0}},
      {"picked in any order", {3, 1, 2}, GroupText(3), true, {1, 3, true, 3}},
      {"a line picked twice counts once", {2, 1, 1}, GroupText(2), true, {1, 2, true, 2}},
      {"one line is a run of one", {1}, ONE_COMMAND, true, {1, 1, true, 1}},
      {"a lone pen plot", {3}, ONE_COMMAND, true, {3, 1, true, 3}},
      {"lines with a gap", {1, 3}, NOT_CONSECUTIVE_GUIDANCE.text, false, {1, 3, false, 1}},
      {"a run that holds the end", {6, 7, 8}, END_PICTURE, false, {6, 3, true, 6}},
      {"a run without coordinates", {6, 7}, NO_COORDINATES, false, {6, 2, true, 6}},
      // The solid plot at 3 would follow the splatter pen in every copy.
      {"a run that changes the pen under a plot", {3, 4}, GetCommandGuidance(RunVerdict::PenLayoutChanges).text,
       false, {3, 2, true, 3}},
      {"the pen change and the plot that follows it", {4, 5}, GroupText(2), true, {4, 2, true, 4}},
      // The splatter plot reads the splatter pen from before; the run ends with a solid one.
      {"a splatter plot followed by a solid pen", {5, 6, 7}, GetCommandGuidance(RunVerdict::PenLayoutChanges).text,
       false, {5, 3, true, 5}},
      {"nothing picked", {}, NO_SELECTION, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_document.SelectLines(c.lines));
    EXPECT_EQ(m_document.GetInformation(), c.information);
    EXPECT_EQ(m_document.CanRepeatSelection(), c.bRepeatable);
    EXPECT_EQ(m_document.GetSelection(), c.selection);
  }
}

TEST_F(CPictureDocRunTest, LinesTheListDoesNotShowChangeNothing) {
  ASSERT_TRUE(m_document.SelectRun(1, 2));
  const struct {
    const char* name;
    std::vector<std::int32_t> lines;
  } cases[] = {{"behind the last line", {8, 9}},
               {"before the first", {-1, 0}},
               {"far away", {1, 1 << 30}},
               {"as far apart as can be", {INT32_MIN, INT32_MAX}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(m_document.SelectLines(c.lines));
    EXPECT_EQ(m_document.GetSelection(), RunSelection(1, 2));
  }
  const std::pair<std::int32_t, std::int32_t> runs[] = {{8, 2}, {-1, 2}, {1, 0}, {5, 1 << 30}, {INT32_MAX, INT32_MAX}};
  for (const auto& [nFirst, nCount] : runs) EXPECT_FALSE(m_document.SelectRun(nFirst, nCount)) << nFirst << "+" << nCount;
  EXPECT_FALSE(m_document.ExtendSelectionTo(9));
  EXPECT_FALSE(m_document.ExtendSelectionTo(-1));
  EXPECT_EQ(m_document.GetSelection(), RunSelection(1, 2));
}

// Shift+click runs from the anchor: the first line picked, or the list's own.
TEST_F(CPictureDocRunTest, ExtendingRunsFromTheAnchor) {
  const struct {
    const char* action;
    std::vector<std::int32_t> lines;  // picked, or for an extension the one line
    bool bExtend;
    LineSelection expected;
  } steps[] = {
      {"click 3", {3}, false, {3, 1, true, 3}},
      {"extend to 1", {1}, true, {1, 3, true, 3}},
      {"extend to 5", {5}, true, {3, 3, true, 3}},
      {"Shift+Down twice", {3, 4, 5}, false, {3, 3, true, 3}},
      {"click 5", {5}, false, {5, 1, true, 5}},
      {"Shift+Up twice", {5, 4, 3}, false, {3, 3, true, 5}},
      {"extend to 7", {7}, true, {5, 3, true, 5}},
      {"Ctrl+click 1", {1, 5, 6, 7}, false, {1, 7, false, 1}},
      {"extend to 2", {2}, true, {1, 2, true, 1}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.action);
    ASSERT_TRUE(step.bExtend ? m_document.ExtendSelectionTo(step.lines.front()) : m_document.SelectLines(step.lines));
    EXPECT_EQ(m_document.GetSelection(), step.expected);
  }
  // A list's anchor may lie inside the run, or on a line it no longer selects.
  ASSERT_TRUE(m_document.SelectLines(LineSelection{1, 4, true, 2}));
  ASSERT_TRUE(m_document.ExtendSelectionTo(0));
  EXPECT_EQ(m_document.GetSelection(), (LineSelection{0, 3, true, 2}));
  ASSERT_TRUE(m_document.SelectLines(LineSelection{1, 4, false, 7}));
  EXPECT_EQ(m_document.GetSelection().nAnchor, 7);
  ASSERT_TRUE(m_document.SelectLines(LineSelection{1, 4, true, 9}));
  EXPECT_EQ(m_document.GetSelection().nAnchor, 1) << "no listed line";
}

TEST_F(CPictureDocRunTest, RepeatCopiesTheRunKeepsItSelectedAndUndoTakesOutEveryCopy) {
  ASSERT_TRUE(m_document.SelectRun(0, 3));
  SetRepeatFields(m_document, {"20", "0", "0", "60", "0", "167", "1000"});
  // The line's x 20 reaches 60 on the second copy; the third would leave.
  ASSERT_NE(m_document.GetPreview(), nullptr);
  EXPECT_EQ(m_document.GetPreview()->nRepeatCount, 2);
  EXPECT_EQ(m_document.GetPreview()->nByteSizeAfterRepeat, static_cast<std::int64_t>(PICTURE.size()) + 2 * 10);
  m_document.Repeat(nullptr);
  Bytes expected(PICTURE.begin(), PICTURE.begin() + 10);
  expected.insert(expected.end(), {0xF0, 0x01, 0xF6, 0x1E, 0x14, 0x28, 0x14, 0xF8, 0x20, 0x16});
  expected.insert(expected.end(), {0xF0, 0x01, 0xF6, 0x32, 0x14, 0x3C, 0x14, 0xF8, 0x34, 0x16});
  expected.insert(expected.end(), PICTURE.begin() + 10, PICTURE.end());
  EXPECT_EQ(ReadFileBytes(m_path), expected);
  EXPECT_EQ(m_document.GetInformation(), "2 repetitions of the operation were created." + SAVED);
  EXPECT_EQ(m_document.GetSelection(), RunSelection(0, 3));
  EXPECT_EQ(m_document.GetListedLineCount(), 9 + 6);
  ASSERT_NE(m_document.GetUndoStep(), nullptr);
  EXPECT_EQ(m_document.GetUndoStep()->nLength, 3);

  m_document.SelectRun(4, 2);
  m_document.Undo();
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
  EXPECT_EQ(m_document.GetSelection(), RunSelection(0, 3));
  EXPECT_EQ(m_document.GetListedLineCount(), 9);
  EXPECT_EQ(m_document.GetInformation(), "The last repetition (2 copies) was undone." + SAVED);
  m_document.Redo(nullptr);
  EXPECT_EQ(ReadFileBytes(m_path), expected);
  EXPECT_EQ(m_document.GetSelection(), RunSelection(0, 3));
}

TEST_F(CPictureDocRunTest, LinesPickedApartAreNeverRepeated) {
  ASSERT_TRUE(m_document.SelectLines(std::vector<std::int32_t>{1, 2, 5}));
  SetRepeatFields(m_document, {"1", "1", "0", "159", "0", "167", "10"});
  EXPECT_EQ(m_document.GetPreview(), nullptr);
  // Refused in the words of the selection's guidance.
  EXPECT_EQ(m_document.Repeat(nullptr).messages,
            (std::vector<DocMessage>{{DocMessageKind::refusal, m_document.GetInformation()}}));
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
  EXPECT_EQ(m_document.GetUndoStep(), nullptr);
}

TEST(FormatRunHexCode, ShowsTheRunCommandByCommandAndCutsALongOne) {
  CPicCommandList list;
  Bytes fills;
  for (int i = 0; i < 100; ++i) fills.insert(fills.end(), {0xF8, 0x0A, static_cast<std::uint8_t>(i)});
  ASSERT_TRUE(LoadBytes(list, fills));
  EXPECT_EQ(FormatRunHexCode(*list.GetCommandAt(0), 1), "F8 0A 00");
  EXPECT_EQ(FormatRunHexCode(*list.GetCommandAt(1), 3), "F8 0A 01 | F8 0A 02 | F8 0A 03");
  const std::string cut = FormatRunHexCode(*list.GetCommandAt(0), 100);
  // Whole commands of 8 characters and 3 between them, 22 within 240 characters, then the cut.
  EXPECT_EQ(cut.substr(0, 19), "F8 0A 00 | F8 0A 01");
  EXPECT_EQ(cut.substr(cut.size() - 14), "F8 0A 15 | \xE2\x80\xA6");
  EXPECT_EQ(cut.size(), 22 * 8 + 21 * 3 + 6);
}

TEST(GetRunGuidance, NamesTheCountOfARunAndKeepsTheTextsOfOneCommand) {
  EXPECT_EQ(GetRunGuidance(RunVerdict::Repeatable, 1).text, ONE_COMMAND);
  EXPECT_EQ(GetRunGuidance(RunVerdict::Repeatable, 12345).text,
            "To repeat the 12,345 selected commands as one group, fill out the information to the right of the "
            "command list box and click Repeat.");
  EXPECT_EQ(GetRunGuidance(RunVerdict::HoldsEnd, 3).text, END_PICTURE);
  EXPECT_EQ(GetRunGuidance(RunVerdict::NoCoordinates, 3).text, NO_COORDINATES);
  EXPECT_FALSE(GetRunGuidance(RunVerdict::PenLayoutChanges, 2).enableRepeatControls);
  EXPECT_TRUE(GetRunGuidance(RunVerdict::Repeatable, 2).enableRepeatControls);
}

}  // namespace
