// The document without a window: each user action, what it changes, the
// texts it leaves, the file it writes, and that every view hears of each
// change once.

#include "document/picture_doc.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/doc_view.h"
#include "document/picture_file_source.h"
#include "tests/support/picture_lists.h"
#include "tests/support/repeat_field_texts.h"
#include "tests/support/saved_texts.h"

namespace {

const std::string REPEATABLE =
    "To repeat the selected command, fill out the information to the right of the command list box and click "
    "Repeat.";
const std::string NO_SELECTION = "To repeat a command, you must first select the command you wish to repeat.";

// A colour, a fill at (10, 20), the end, and a command behind the end.
const Bytes PICTURE = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF, 0xF6, 0x01, 0x02, 0x03, 0x04};
const Bytes THREE_COPIES = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x14, 0x14, 0xF8, 0x1E, 0x14,
                            0xF8, 0x28, 0x14, 0xFF, 0xF6, 0x01, 0x02, 0x03, 0x04};
const RepeatFieldTexts RIGHT_BY_TEN = {"10", "0", "0", "45", "0", "167", "1000"};

// Notes every hint it hears, and what the document held then.
class CRecordingView : public CDocView {
public:
  explicit CRecordingView(CPictureDoc& document) : m_document(document) { m_document.AddView(*this); }
  ~CRecordingView() override { m_document.RemoveView(*this); }
  void OnDocumentChanged(unsigned nHint) override { m_hints.push_back(nHint); }
  std::vector<unsigned> TakeHints() { return std::exchange(m_hints, {}); }

private:
  CPictureDoc& m_document;
  std::vector<unsigned> m_hints;
};

class CPictureDocTest : public ::testing::Test {
protected:
  void OpenAndSelectFill(const Bytes& bytes = PICTURE) {
    m_path = m_folder.Write("picture.001", bytes);
    EXPECT_TRUE(m_document.OpenFile(m_path).GetBoxTexts().empty());
    ASSERT_TRUE(m_document.Select(1));
    SetRepeatFields(m_document, RIGHT_BY_TEN);
    m_view.TakeHints();
  }

  CTempFolder m_folder;
  std::string m_path;
  CPictureDoc m_document;
  CRecordingView m_view{m_document};
};

TEST_F(CPictureDocTest, StartsWithNoPictureAndTheFieldsStartTexts) {
  EXPECT_FALSE(m_document.IsOpen());
  EXPECT_EQ(m_document.GetDisplayName(), "");
  EXPECT_EQ(m_document.GetInformation(), "Click Open to open an AGI picture file.");
  EXPECT_EQ(m_document.GetFieldTexts(), REPEAT_FIELD_START_TEXTS);
  EXPECT_EQ(m_document.GetSelectedLine(), -1);
  EXPECT_EQ(m_document.GetListedLineCount(), 0);
  EXPECT_EQ(m_document.GetPreview(), nullptr);
  EXPECT_FALSE(m_document.GetRequest().has_value()) << "both offsets start at zero";
}

TEST_F(CPictureDocTest, OpenListsUpToTheEndSelectsNothingAndTellsTheViewsOnce) {
  m_path = m_folder.Write("picture.001", PICTURE);
  m_document.OpenFile(m_path);
  EXPECT_EQ(m_view.TakeHints(), std::vector<unsigned>{DOC_CHANGED_PICTURE | DOC_CHANGED_COMMANDS |
                                                      DOC_CHANGED_SELECTION | DOC_CHANGED_HISTORY |
                                                      DOC_CHANGED_INFORMATION});
  EXPECT_EQ(m_document.GetDisplayName(), "picture.001");
  EXPECT_EQ(m_document.GetListedLineCount(), 3);
  EXPECT_EQ(m_document.GetCommandList().GetCommandCount(), 4);
  EXPECT_EQ(m_document.GetListedCommand(3), nullptr) << "behind the end";
  EXPECT_EQ(m_document.GetSelectedLine(), -1);
  EXPECT_EQ(m_document.GetInformation(), NO_SELECTION);
}

TEST_F(CPictureDocTest, SelectingGivesTheGuidanceAndOnlyListedLinesCanBeSelected) {
  m_document.OpenFile(m_folder.Write("picture.001", PICTURE));
  m_view.TakeHints();
  const struct {
    std::int32_t nLine;
    bool bSelected;
    const char* information;
    bool bRepeatable;
  } cases[] = {
      {1, true, REPEATABLE.c_str(), true},
      {0, true, "Commands that do not have x and y coordinates cannot be repeated.", false},
      {2, true, "The end picture command may not be repeated.", false},
      {3, false, "The end picture command may not be repeated.", false},  // behind the end: nothing changes
      {-1, false, "The end picture command may not be repeated.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nLine);
    EXPECT_EQ(m_document.Select(c.nLine), c.bSelected);
    EXPECT_EQ(m_document.GetInformation(), c.information);
    EXPECT_EQ(m_document.CanRepeatSelection(), c.bRepeatable);
    EXPECT_EQ(m_view.TakeHints(), c.bSelected ? std::vector<unsigned>{DOC_CHANGED_SELECTION | DOC_CHANGED_INFORMATION}
                                              : std::vector<unsigned>{});
  }
}

TEST_F(CPictureDocTest, RepeatMakesTheCopiesSavesAndKeepsTheSelection) {
  OpenAndSelectFill();
  const DocOutcome outcome = m_document.Repeat(nullptr);
  EXPECT_TRUE(outcome.GetBoxTexts().empty());
  EXPECT_EQ(ReadFileBytes(m_path), THREE_COPIES);
  EXPECT_EQ(m_document.GetInformation(), "3 repetitions of the operation were created." + SAVED);
  EXPECT_EQ(m_document.GetSelectedLine(), 1);
  EXPECT_EQ(m_document.GetListedLineCount(), 6);
  EXPECT_EQ(m_view.TakeHints(),
            std::vector<unsigned>{DOC_CHANGED_COMMANDS | DOC_CHANGED_HISTORY | DOC_CHANGED_INFORMATION});
  ASSERT_NE(m_document.GetUndoStep(), nullptr);
  EXPECT_EQ(m_document.GetUndoStep()->nCount, 3);
}

TEST_F(CPictureDocTest, AFieldFaultIsReportedWithItsFieldAndChangesNothing) {
  OpenAndSelectFill();
  m_document.SetFieldText(RepeatField::MaxX, "160");
  m_view.TakeHints();
  const DocOutcome outcome = m_document.Repeat(nullptr);
  EXPECT_EQ(outcome.messages,
            (std::vector<DocMessage>{{DocMessageKind::refusal, "The maximum x may not be greater than 159"}}));
  EXPECT_EQ(outcome.focusField, RepeatField::MaxX);
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
  EXPECT_EQ(m_document.GetInformation(), REPEATABLE);
  EXPECT_TRUE(m_view.TakeHints().empty());
}

// The selection is refused before the fields are checked, in its guidance's
// words; Repeat refuses as CheckRepeat says and changes nothing.
TEST_F(CPictureDocTest, ARepeatThatCannotGoAheadIsRefusedWithItsReason) {
  const std::string NO_COORDINATES = "Commands that do not have x and y coordinates cannot be repeated.";
  const struct {
    const char* name;
    std::int32_t nLine;  // -1: no line
    const char* maxX;
    std::vector<DocMessage> refusal;
    std::optional<RepeatField> focusField;
  } cases[] = {
      {"no line", -1, "45", {{DocMessageKind::refusal, NO_SELECTION}}, std::nullopt},
      {"no coordinates", 0, "45", {{DocMessageKind::refusal, NO_COORDINATES}}, std::nullopt},
      {"no coordinates and a field fault", 0, "160", {{DocMessageKind::refusal, NO_COORDINATES}}, std::nullopt},
      {"a field fault", 1, "160", {{DocMessageKind::refusal, "The maximum x may not be greater than 159"}},
       RepeatField::MaxX},
      {"nothing against it", 1, "45", {}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_path = m_folder.Write("picture.001", PICTURE);
    m_document.OpenFile(m_path);
    if (c.nLine >= 0) {
      ASSERT_TRUE(m_document.Select(c.nLine));
    }
    SetRepeatFields(m_document, RIGHT_BY_TEN);
    m_document.SetFieldText(RepeatField::MaxX, c.maxX);
    const DocOutcome checked = m_document.CheckRepeat();
    EXPECT_EQ(checked.messages, c.refusal);
    EXPECT_EQ(checked.focusField, c.focusField);
    if (c.refusal.empty()) continue;
    const DocOutcome repeated = m_document.Repeat(nullptr);
    EXPECT_EQ(repeated.messages, c.refusal);
    EXPECT_EQ(repeated.focusField, c.focusField);
    EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
    EXPECT_EQ(m_document.GetUndoStep(), nullptr);
  }
}

TEST_F(CPictureDocTest, UndoAndRedoSelectTheSourceSaveAndSayWhatTheyDid) {
  OpenAndSelectFill();
  m_document.Repeat(nullptr);
  m_document.Select(0);
  m_view.TakeHints();
  const unsigned nChange = DOC_CHANGED_COMMANDS | DOC_CHANGED_SELECTION | DOC_CHANGED_HISTORY | DOC_CHANGED_INFORMATION;
  const struct {
    bool bUndo;
    Bytes file;
    std::string information;
    unsigned nHint;
  } steps[] = {
      {true, PICTURE, "The last repetition (3 copies) was undone." + SAVED, nChange},
      {true, PICTURE, "There is no repetition to undo.", DOC_CHANGED_INFORMATION},
      {false, THREE_COPIES, "The repetition (3 copies) was redone." + SAVED, nChange},
      {false, THREE_COPIES, "There is no repetition to redo.", DOC_CHANGED_INFORMATION},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.information);
    step.bUndo ? m_document.Undo() : m_document.Redo(nullptr);
    EXPECT_EQ(ReadFileBytes(m_path), step.file);
    EXPECT_EQ(m_document.GetInformation(), step.information);
    EXPECT_EQ(m_document.GetSelectedLine(), 1);
    EXPECT_EQ(m_view.TakeHints(), std::vector<unsigned>{step.nHint});
  }
}

TEST_F(CPictureDocTest, AFailedSaveKeepsTheCopiesAndSaysSo) {
  OpenAndSelectFill();
  ASSERT_EQ(chmod(m_folder.GetPath().c_str(), 0500), 0);
  ASSERT_EQ(chmod(m_path.c_str(), 0400), 0);
  // The box, which names no file, then the count with the save-failure sentence.
  const std::string information = "3 repetitions of the operation were created." + NOT_SAVED;
  EXPECT_EQ(m_document.Repeat(nullptr).messages,
            (std::vector<DocMessage>{{DocMessageKind::refusal, "Unable to open file for writing", m_path},
                                     {DocMessageKind::information, information}}));
  EXPECT_EQ(m_document.GetInformation(), information);
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
  EXPECT_EQ(m_document.GetListedLineCount(), 6);
  EXPECT_NE(m_document.GetUndoStep(), nullptr);
  EXPECT_FALSE(m_document.IsSaved());
  // Saved again once the file can be written: the next change saves the whole list.
  ASSERT_EQ(chmod(m_folder.GetPath().c_str(), 0700), 0);
  ASSERT_EQ(chmod(m_path.c_str(), 0600), 0);
  m_document.Undo();
  EXPECT_TRUE(m_document.IsSaved());
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
}

// Another save that holds the file for longer than the save waits: its own
// box, not the read-only text, and the copies stay in the list.
TEST_F(CPictureDocTest, ASaveThatAnotherSaveOfTheFileOutlastsIsRefusedAsSuch) {
  m_path = m_folder.Write("picture.001", PICTURE);
  auto pSource = std::make_unique<CPictureFileSource>(m_path);
  pSource->SetSaveLockWait(std::chrono::milliseconds(50));
  m_document.Open(std::move(pSource));
  ASSERT_TRUE(m_document.Select(1));
  SetRepeatFields(m_document, RIGHT_BY_TEN);
  const int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  const DocOutcome outcome = m_document.Repeat(nullptr);
  close(fd);
  EXPECT_EQ(outcome.messages,
            (std::vector<DocMessage>{{DocMessageKind::refusal,
                                      "Another save of picture.001 is still running: it did not end within 0.05 "
                                      "seconds. Quorvel's copies were not saved."},
                                     {DocMessageKind::information,
                                      "3 repetitions of the operation were created." + NOT_SAVED}}));
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
  EXPECT_EQ(m_document.GetListedLineCount(), 6);
  EXPECT_FALSE(m_document.IsSaved());
  // Once the other save has ended, the undo saves.
  m_document.Undo();
  EXPECT_TRUE(m_document.IsSaved());
  EXPECT_EQ(ReadFileBytes(m_path), PICTURE);
}

TEST_F(CPictureDocTest, APictureTooLargeForAGameIsToldAfterTheSave) {
  OpenAndSelectFill({0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF1, 0xFF});
  // 21,843 copies of 3 bytes take the picture from 7 to 65,536 bytes.
  SetRepeatFields(m_document, {"128", "0", "0", "159", "0", "167", "21843"});
  const DocOutcome outcome = m_document.Repeat(nullptr);
  EXPECT_FALSE(outcome.IsRefused());
  ASSERT_EQ(outcome.GetBoxTexts().size(), 1u);
  EXPECT_EQ(outcome.GetBoxTexts()[0],
            "The picture is now 65,536 bytes long. An AGI game can hold a picture of at most 65,535 bytes, so this "
            "one cannot be put into a game as it is.");
  EXPECT_EQ(ReadFileBytes(m_path).size(), 65536u);
  EXPECT_TRUE(m_document.Undo().GetBoxTexts().empty());
}

// An empty file is a picture that draws nothing; the others are no pictures,
// and the Information text says why.
TEST_F(CPictureDocTest, OpeningAFileThatIsNoPictureGivesAnEmptyListAndSaysWhy) {
  const struct {
    const char* name;
    std::optional<Bytes> bytes;  // none: no such file
    std::string expected;
  } cases[] = {
      {"begins with an argument byte", Bytes{0x10, 0xF0, 0x02},
       "picture.002 could not be read as a picture: it begins with the byte 0x10, an argument, where a picture "
       "begins with a command (0xF0 to 0xFF)."},
      {"empty", Bytes{}, NO_SELECTION},
      {"missing", std::nullopt, "picture.002 could not be read as a picture: the file does not exist."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.bytes ? m_folder.Write("picture.002", *c.bytes) : m_folder.PathOf("missing/picture.002");
    m_document.OpenFile(path);
    EXPECT_EQ(m_document.GetListedLineCount(), 0);
    EXPECT_FALSE(m_document.Select(0));
    EXPECT_EQ(m_document.GetInformation(), c.expected);
    EXPECT_EQ(m_document.GetReadFailure(), c.expected == NO_SELECTION ? "" : c.expected);
    EXPECT_TRUE(m_document.IsOpen());
  }
  m_document.OpenFile(m_folder.Write("picture.003", PICTURE));
  EXPECT_EQ(m_document.GetReadFailure(), "");
  EXPECT_TRUE(m_document.IsSaved());
}

// Every view hears of a change, and one that leaves while it hears of it is not called again.
TEST_F(CPictureDocTest, EveryViewHearsOfEachChangeOnce) {
  CRecordingView second(m_document);
  OpenAndSelectFill();
  second.TakeHints();
  m_document.SetFieldText(RepeatField::XOffset, "5");
  EXPECT_EQ(m_view.TakeHints(), std::vector<unsigned>{DOC_CHANGED_REQUEST});
  EXPECT_EQ(second.TakeHints(), std::vector<unsigned>{DOC_CHANGED_REQUEST});
  EXPECT_EQ(m_document.GetFieldTexts()[0], "5");
}

}  // namespace

namespace {

// Another program changes the file after Quorvel opened it: no Repeat saves
// over it, not even one that makes no copy, and the box says why; the copies
// stay in the list. Quorvel's own saves are no change: one after another saves.
TEST_F(CPictureDocTest, APictureFileChangedUnderneathIsNotOverwritten) {
  const Bytes theirs = {0xF0, 0x02, 0xFF};
  const std::string changed =
      "picture.001 was changed by another program since Quorvel opened it. Quorvel's copies were not saved, so that "
      "the other program's work is kept; open the picture again to see it.";
  const struct {
    const char* name;
    const char* maxRepetitions;
    const char* count;
  } cases[] = {{"three copies", "1000", "3"}, {"no copy", "0", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenAndSelectFill();
    m_document.SetFieldText(RepeatField::MaxRepetitions, c.maxRepetitions);
    m_folder.Write("picture.001", theirs);
    EXPECT_EQ(m_document.Repeat(nullptr).GetBoxTexts(), std::vector<std::string>{changed});
    EXPECT_EQ(m_document.GetInformation(), std::string(c.count) + " repetitions of the operation were created." +
                                               NOT_SAVED);
    EXPECT_EQ(ReadFileBytes(m_path), theirs);
    EXPECT_FALSE(m_document.IsSaved());
  }
  // Opened again, the other program's picture is what Quorvel saves over.
  OpenAndSelectFill();
  SetRepeatFields(m_document, {"10", "0", "0", "25", "0", "167", "1"});
  EXPECT_TRUE(m_document.Repeat(nullptr).GetBoxTexts().empty());
  EXPECT_TRUE(m_document.Repeat(nullptr).GetBoxTexts().empty());
  EXPECT_TRUE(m_document.IsSaved());
  EXPECT_EQ(ReadFileBytes(m_path), m_document.GetCommandList().GetBytes());
}

}  // namespace
