// The Repeat button: each validation step's message box and focus, the copies
// with the rebuilt list, the saved file and the result text, a failed save and
// memory running out part-way, and a picture changed underneath.

#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>

#include "document/count_text.h"
#include "model/agi_game.h"
#include "platform/core/messages.h"
#include "tests/support/allocation_limit.h"
#include "tests/support/saved_texts.h"
#include "tests/support/game_fixtures.h"
#include "ui/dialog_rules.h"
#include "ui/repeat_progress.h"
#include "ui/resources/resource_ids.h"
#include "window_test_support.h"

namespace {

const PictureBytes COLOUR_FILL_END = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF};

class CRepeatTest : public CMainDialogTest {
protected:
  // Opens the picture and selects the fill at offset 2, as a user would.
  std::filesystem::path OpenAndSelectFill(const PictureBytes& bytes = COLOUR_FILL_END) {
    // The file is written before it is opened, and its path is returned so that a test can read
    // back what Repeat saved or change the file's permissions and time.
    const auto path = WritePicture("picture.001", bytes);
    m_pDlg->OpenPicture(path.string());
    SelectLineByKeys(1);
    return path;
  }
  // Clicks Repeat on a fill request that only its maximum would end (x + 128
  // twice is x again) while large allocations fail, so that memory runs out
  // first; gives the number of copies made.
  int RepeatUntilMemoryRunsOut() {
    // From x 10 the copies go to 138, then 266, which wraps modulo 256 to 10 again. Both values
    // lie within 0 to 159, so the rectangle cannot end the request.
    SetFields({"128", "0", "0", "159", "0", "167", "1000000"});
    // The button gets the focus before the failure object exists, so that the work done under it
    // is that of the click.
    QWidget* repeat = FocusControl(IDC_REPEAT);
    {
      // The inner block ends this object's life before the copies are counted. HasFailed is asked
      // inside the block, since a request that met no failure would prove nothing about running
      // out.
      const CLargeAllocationFailure failure(256 * 1024);
      QTest::mouseClick(repeat, Qt::LeftButton);
      EXPECT_TRUE(failure.HasFailed()) << "memory never ran out";
    }
    // The three commands of the opened picture are taken off, which holds for COLOUR_FILL_END, the
    // default of OpenAndSelectFill.
    return m_pDlg->GetCommandList().GetCommandCount() - 3;
  }
};

// The fields are x offset, y offset, min x, max x, min y, max y, repetitions.
struct ValidationCase {
  RepeatFieldTexts fields;
  const char* message;
  int nFocusId;
};

// The cases share one opened picture, which works because a refused request leaves list, file and
// information text as they were. A case that changed something would also upset those after it.
TEST_F(CRepeatTest, FirstFaultyFieldIsReportedAndGetsTheFocusWithNothingChanged) {
  // Where several fields are faulty, the expected message shows the order of the checks: all seven
  // empty reports the x offset, and a minimum of 200 with a maximum of 160 reports the limit of
  // 159 before the comparison. 4294967297 is 2^32 + 1, which would pass as 1 if cut to 32 bits. A
  // lone minus sign counts as an entered zero.
  const ValidationCase cases[] = {
      {{"", "", "", "", "", "", ""}, "An x offset must be entered", IDC_X_OFFSET},
      {{"160", "0", "0", "159", "0", "167", "1"}, "The x offset must be between -159 and 159", IDC_X_OFFSET},
      {{"-160", "0", "0", "159", "0", "167", "1"}, "The x offset must be between -159 and 159", IDC_X_OFFSET},
      {{"4294967297", "0", "0", "159", "0", "167", "1"}, "The x offset must be between -159 and 159", IDC_X_OFFSET},
      {{"1", "", "0", "159", "0", "167", "1"}, "A y offset must be entered", IDC_Y_OFFSET},
      {{"1", "168", "0", "159", "0", "167", "1"}, "The y offset must be between -167 and 167", IDC_Y_OFFSET},
      {{"1", "-168", "0", "159", "0", "167", "1"}, "The y offset must be between -167 and 167", IDC_Y_OFFSET},
      {{"0", "0", "0", "159", "0", "167", "1"}, "The x and y offsets cannot both be zero", IDC_X_OFFSET},
      {{"-", "0", "0", "159", "0", "167", "1"}, "The x and y offsets cannot both be zero", IDC_X_OFFSET},
      {{"1", "0", "", "159", "0", "167", "1"}, "A minimum x must be entered", IDC_MIN_X},
      {{"1", "0", "0", "", "0", "167", "1"}, "A maximum x must be entered", IDC_MAX_X},
      {{"1", "0", "200", "160", "0", "167", "1"}, "The maximum x may not be greater than 159", IDC_MAX_X},
      {{"1", "0", "200", "159", "0", "167", "1"}, "The maximum x may not be smaller than the mimimum x", IDC_MAX_X},
      {{"1", "0", "0", "159", "", "167", "1"}, "A minimum y must be entered", IDC_MIN_Y},
      {{"1", "0", "0", "159", "0", "", "1"}, "A maximum y must be entered", IDC_MAX_Y},
      {{"1", "0", "0", "159", "0", "168", "1"}, "The maximum y may not be greater than 167", IDC_MAX_Y},
      {{"1", "0", "0", "159", "9", "8", "1"}, "The maximum y may not be smaller than the minimum y", IDC_MAX_Y},
      {{"1", "0", "0", "159", "0", "167", ""}, "A maximum number of repetitions must be given", IDC_MAX_REPETITIONS},
  };
  const auto path = OpenAndSelectFill();
  // Kept as the reference for each case: a refused request must not replace the text that
  // describes the selection.
  const std::string information = GetText(IDC_INFORMATION);
  for (const ValidationCase& test : cases) {
    SCOPED_TRACE(test.message);
    // Cleared for each case, so that the count of one below proves that checking stops at the
    // first faulty field.
    m_messages.clear();
    SetFields(test.fields);
    ClickButton(IDC_REPEAT);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], test.message);
    EXPECT_EQ(GetFocusId(), test.nFocusId);
    EXPECT_EQ(GetListLines().size(), 3u);
    EXPECT_EQ(GetText(IDC_INFORMATION), information);
    EXPECT_EQ(ReadPicture(path), COLOUR_FILL_END);
  }
}

// The copies land at x 20, 30 and 40; the next would be at 50, past the maximum of 45, so the
// rectangle ends the request and not the repetition count.
TEST_F(CRepeatTest, FillAtTenRepeatedByTenUpToFortyFiveMakesThreeCopiesAndSavesThem) {
  const auto path = OpenAndSelectFill();
  // The other five fields keep the texts they already hold. The expected bytes need a y offset of
  // 0 and a maximum of at least 3 among them.
  SetText(IDC_X_OFFSET, "10");
  SetText(IDC_MAX_X, "45");
  ClickButton(IDC_REPEAT);

  EXPECT_TRUE(m_messages.empty());
  EXPECT_EQ(GetText(IDC_INFORMATION), std::string("3 repetitions of the operation were created.") + SAVED);
  // The number before each name is the command's byte offset, so three-byte fills step it by 3 and
  // the end moves from 5 to 14.
  const std::vector<std::string> lines = {"0. Change picture draw color", "2. Fill", "5. Fill", "8. Fill", "11. Fill",
                                          "14. End picture"};
  EXPECT_EQ(GetListLines(), lines);
  EXPECT_EQ(ReadPicture(path),
            (PictureBytes{0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x14, 0x14, 0xF8, 0x1E, 0x14, 0xF8, 0x28, 0x14, 0xFF}));
  // The copied command stays selected and described; the fields keep their texts.
  EXPECT_EQ(GetSelectedLine(), 1);
  // 0A is x 10, the source itself; a selection that had moved to the first copy would show 14
  // here.
  EXPECT_EQ(GetText(IDC_HEX_CODE), "F8 0A 14");
  EXPECT_TRUE(IsEnabled(IDC_REPEAT));
  EXPECT_EQ(GetText(IDC_X_OFFSET), "10");
}

// The selection stays on the source after the first request, so the second copies (10, 20) again
// and not the copy at (20, 20). Its result (10, 25) goes in front of the earlier copy, giving x
// 10, 10, 20 in the file.
TEST_F(CRepeatTest, SecondRequestPutsItsCopiesDirectlyBehindTheSelectedCommand) {
  const auto path = OpenAndSelectFill();
  SetFields({"10", "0", "0", "159", "0", "167", "1"});
  ClickButton(IDC_REPEAT);
  SetFields({"0", "5", "0", "159", "0", "167", "1"});
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(ReadPicture(path),
            (PictureBytes{0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x0A, 0x19, 0xF8, 0x14, 0x14, 0xFF}));
  EXPECT_EQ(GetText(IDC_INFORMATION), std::string("1 repetitions of the operation were created.") + SAVED);
}

struct ResultCase {
  const char* repetitions;
  const char* information;
  // The size in bytes after the request: 6 with no copy, 9 with one.
  std::size_t nFileSize;
};

// Zero, a negative number and text without digits are all accepted as a request for no copies,
// unlike an empty field, which is refused. The case with one copy is there for contrast.
TEST_F(CRepeatTest, NoCopyStillSavesAndSaysSo) {
  const ResultCase cases[] = {
      {"0", "0 repetitions of the operation were created.", 6},
      {"-5", "0 repetitions of the operation were created.", 6},
      {"abc", "0 repetitions of the operation were created.", 6},
      {"1", "1 repetitions of the operation were created.", 9},
  };
  for (const ResultCase& test : cases) {
    SCOPED_TRACE(test.repetitions);
    // The picture is written and opened afresh for each case, so the expected sizes do not build
    // on one another.
    const auto path = OpenAndSelectFill();
    // Saving without copies writes the same six bytes, so the content cannot show that a save took
    // place. The file time is set to a fixed old value, and a change from it gives the proof.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type{});
    SetFields({"1", "1", "0", "159", "0", "167", test.repetitions});
    ClickButton(IDC_REPEAT);
    EXPECT_EQ(GetText(IDC_INFORMATION), std::string(test.information) + SAVED);
    EXPECT_EQ(ReadPicture(path).size(), test.nFileSize);
    EXPECT_NE(std::filesystem::last_write_time(path), std::filesystem::file_time_type{}) << "not written again";
  }
}

TEST_F(CRepeatTest, FailedSaveKeepsTheCopiesInTheListAndTheFileAsItWas) {
  const auto path = OpenAndSelectFill();
  // Reading stays allowed, so the test can still compare the content, while opening for writing
  // fails. This relies on the account that runs the test being bound by file permissions.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  SetText(IDC_X_OFFSET, "10");
  SetText(IDC_MAX_X, "45");
  ClickButton(IDC_REPEAT);

  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], "Unable to open file for writing");
  EXPECT_EQ(GetText(IDC_INFORMATION), std::string("3 repetitions of the operation were created.") + NOT_SAVED);
  // Three commands and three copies: the failed save does not take the copies back out of the
  // list.
  EXPECT_EQ(GetListLines().size(), 6u);
  EXPECT_EQ(ReadPicture(path), COLOUR_FILL_END);

  // Once the file can be written again, the next request saves the earlier copies too.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // A maximum of 0 adds nothing, so the 15 bytes read below are 6 + 3 * 3, the copies that the
  // failed save had left in the list alone.
  SetText(IDC_MAX_REPETITIONS, "0");
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(ReadPicture(path).size(), 15u);
}

TEST_F(CRepeatTest, MemoryRunningOutKeepsTheCopiesMadeSavesThemAndTellsTheUser) {
  const auto path = OpenAndSelectFill();
  const int nCopies = RepeatUntilMemoryRunsOut();
  // Both bounds matter: above zero shows that memory ran out part-way, below the maximum that the
  // request did not simply finish.
  EXPECT_GT(nCopies, 0);
  EXPECT_LT(nCopies, 1000000);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], "Quorvel ran out of memory after " + std::to_string(nCopies) +
                               " repetitions. The repetitions made so far are kept.");
  EXPECT_EQ(GetText(IDC_INFORMATION),
            std::to_string(nCopies) + " repetitions of the operation were created." + SAVED);
  EXPECT_EQ(GetListLines().size(), static_cast<std::size_t>(nCopies) + 3);
  // List and file must agree with the number told to the user, so a copy half made when memory ran
  // out would show up here.
  EXPECT_EQ(ReadPicture(path).size(), 6u + 3u * static_cast<std::size_t>(nCopies));
}

TEST_F(CRepeatTest, HugeRequestRunsToItsMaximumAndListsEveryCopy) {
  const auto path = OpenAndSelectFill();
  SetFields({"128", "0", "0", "159", "0", "167", "200000"});
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(GetText(IDC_INFORMATION), std::string("200000 repetitions of the operation were created.") + SAVED);
  // 200,000 copies and the three original commands, asked of the list box as a count without
  // fetching the lines.
  EXPECT_EQ(m_pDlg->GetDlgItem(IDC_COMMAND_LIST)->SendMessage(LB_GETCOUNT), 200003);
  const PictureBytes bytes = ReadPicture(path);
  ASSERT_EQ(bytes.size(), 6u + 3u * 200000u);
  // Copies alternate between x 138 and x 10; the end moved behind them all.
  EXPECT_EQ((PictureBytes(bytes.begin() + 5, bytes.begin() + 11)), (PictureBytes{0xF8, 138, 0x14, 0xF8, 10, 0x14}));
  EXPECT_EQ(bytes.back(), 0xFF);
}

// Five million copies: the progress window shows, the phases follow one
// another with Cancel offered only while the copies are made, the windows
// answer between the window's updates in every phase, and the dialog answers
// a key right after the request.
TEST_F(CRepeatTest, AFiveMillionCopyRequestShowsItsProgressThroughEveryPhaseAndTheWindowAnswersAfterIt) {
  constexpr int COPIES = 5000000;
  const auto path = OpenAndSelectFill();
  // With no delay the progress window shows at once, however fast the machine is. The previous
  // delay is kept because the setting outlives this test's request.
  const auto previousDelay = SetRepeatProgressDelay(std::chrono::milliseconds(0));
  struct Update {
    RequestPhase phase;
    bool bCancelOffered;
    int nTicks;  // turns of the event loop so far
  };
  std::vector<Update> updates;
  int nTicks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++nTicks; });
  // A timer with interval 0 fires whenever the event loop has dealt with its other events, so
  // nTicks grows only while the request lets the loop run.
  ticker.start(0);
  // The observer holds references to local variables, so it has to be removed before they go. That
  // and the delay are put back before the first ASSERT, which could leave the test early.
  SetRepeatProgressObserver([&](CRepeatProgressDlg& dlg) {
    updates.push_back({dlg.GetPhase(), dlg.GetDlgItem(IDCANCEL)->IsWindowEnabled() != FALSE, nTicks});
  });
  SetFields({"128", "0", "0", "159", "0", "167", std::to_string(COPIES)});
  ClickButton(IDC_REPEAT);
  SetRepeatProgressObserver(nullptr);
  SetRepeatProgressDelay(previousDelay);

  EXPECT_EQ(GetText(IDC_INFORMATION), std::to_string(COPIES) + " repetitions of the operation were created." + SAVED);
  ASSERT_FALSE(updates.empty()) << "the progress window never showed";
  std::vector<RequestPhase> phases;
  for (std::size_t i = 0; i < updates.size(); ++i) {
    // Runs of updates in the same phase become one entry, so the comparison below checks the order
    // of the phases and that none comes back, whatever the number of updates.
    if (phases.empty() || phases.back() != updates[i].phase) phases.push_back(updates[i].phase);
    EXPECT_EQ(updates[i].bCancelOffered, updates[i].phase == RequestPhase::Copies) << "update " << i;
    if (i > 0) {
      // The count must grow strictly: an equal value would mean that the windows had no chance to
      // answer between two updates.
      EXPECT_GT(updates[i].nTicks, updates[i - 1].nTicks) << "no event between updates " << i - 1 << " and " << i;
    }
  }
  EXPECT_EQ(phases, (std::vector<RequestPhase>{RequestPhase::Copies, RequestPhase::Saving, RequestPhase::Drawing}));
  EXPECT_EQ(FindShownWindow("Repeating"), nullptr) << "the progress window is still open";
  EXPECT_EQ(ReadPicture(path).size(), 6u + 3u * COPIES);

  // The progress window may have held the activation, and the keys below are meant for the dialog,
  // so the test waits until it is active again.
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
  QWidget* list = FocusControl(IDC_COMMAND_LIST);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(GetSelectedLine(), 2);
  // 8A is 138, which is 10 + 128: the first copy, directly behind the source.
  EXPECT_EQ(GetText(IDC_HEX_CODE), "F8 8A 14");
  QTest::keyClick(list, Qt::Key_End);
  EXPECT_EQ(GetSelectedLine(), COPIES + 2);
  EXPECT_EQ(GetText(IDC_HEX_CODE), "FF");
}

// The list box makes its lines when it shows them, so memory too short for
// a line of text each still lists every command: the one box after the save
// is only the size warning.
TEST_F(CRepeatTest, MemoryTooShortForEveryLinesTextStillListsEveryCommandAndSaves) {
  const auto path = OpenAndSelectFill();
  std::vector<std::size_t> fileSizesAtBoxes;
  m_onBox = [&](const std::string&) { fileSizesAtBoxes.push_back(ReadPicture(path).size()); };
  SetFields({"128", "0", "0", "159", "0", "167", "200000"});
  QWidget* repeat = FocusControl(IDC_REPEAT);
  {
    // Larger than any block of commands, smaller than the text of 200,003 lines.
    const CLargeAllocationFailure failure(2 * 1024 * 1024);
    QTest::mouseClick(repeat, Qt::LeftButton);
    m_onBox = nullptr;
  }

  EXPECT_EQ(m_pDlg->GetDlgItem(IDC_COMMAND_LIST)->SendMessage(LB_GETCOUNT), 200003);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], "The picture is now 600,006 bytes long. An AGI game can hold a picture of at most 65,535 "
                           "bytes, so this one cannot be put into a game as it is.");
  EXPECT_EQ(fileSizesAtBoxes, std::vector<std::size_t>{6u + 3u * 200000u}) << "the box came before the save";
  EXPECT_EQ(GetText(IDC_INFORMATION), std::string("200000 repetitions of the operation were created.") + SAVED);
  EXPECT_EQ(ReadPicture(path).size(), 6u + 3u * 200000u);
  EXPECT_EQ(GetSelectedLine(), 1);
}

// After memory ran out the program stays usable: the list scrolls and
// paints, Undo takes the copies out again, and Quit ends the dialog.
TEST_F(CRepeatTest, AfterMemoryRanOutTheListScrollsUndoWorksAndQuitEnds) {
  // The keys below go through the list after the failure has ended, so they test the state it left
  // behind and not work under short memory.
  const auto path = OpenAndSelectFill();
  const int nCopies = RepeatUntilMemoryRunsOut();
  ASSERT_GT(nCopies, 0);
  ASSERT_EQ(m_messages.size(), 1u);

  QWidget* list = FocusControl(IDC_COMMAND_LIST);
  QTest::keyClick(list, Qt::Key_End);
  // With nCopies + 3 lines counted from 0, the end command is at nCopies + 2.
  EXPECT_EQ(GetSelectedLine(), nCopies + 2);
  EXPECT_EQ(GetText(IDC_HEX_CODE), "FF");
  QTest::keyClick(list, Qt::Key_PageUp);
  EXPECT_LT(GetSelectedLine(), nCopies + 2);
  // Grabbing a widget makes it paint into a pixmap, so both the list and the whole dialog have to
  // draw themselves here.
  EXPECT_FALSE(list->grab().isNull());
  EXPECT_FALSE(m_window->grab().isNull());

  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
  // Undo saves as well: the file is back to its six bytes without another request, and the
  // selection returns to the source.
  EXPECT_EQ(ReadPicture(path), COLOUR_FILL_END);
  EXPECT_EQ(GetListLines().size(), 3u);
  EXPECT_EQ(GetSelectedLine(), 1);
  EXPECT_EQ(GetText(IDC_INFORMATION),
            "The last repetition (" + FormatCopyCount(nCopies) + ") was undone." + std::string(SAVED));

  ClickButton(IDOK);
  // The result is read after the click has closed the dialog, so both it and the hidden window are
  // checked on an object that still exists.
  EXPECT_EQ(AfxGetDialogResult(*m_pDlg), IDOK);
  EXPECT_FALSE(m_window->isVisible());
}

// Another program changes the picture after it was opened, in its file or in
// its game: Repeat, even of no copy, writes nothing over it. The box says so,
// the Information field gives the count and the save-failure sentence, the
// list keeps the copies, and Undo takes them out again, still keeping the
// other program's picture.
TEST_F(CRepeatTest, APictureChangedUnderneathIsNotOverwrittenAndTheCopiesCanBeUndone) {
  const struct {
    const char* name;
    bool bInGame;
    const char* maxRepetitions;
    int nCopies;
  } cases[] = {
      {"file, three copies", false, "1000", 3},
      {"file, no copy", false, "0", 0},
      {"game, two copies", true, "1000", 2},
      {"game, no copy", true, "0", 0},
  };
  const PictureBytes theirs = {0xF0, 0x02, 0xF8, 0x30, 0x40, 0xFF};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_messages.clear();
    std::string changed;
    std::function<PictureBytes()> readBack;
    if (c.bInGame) {
      const std::string game = WriteSmallGame(*m_pFolder, std::string("mygame-") + c.maxRepetitions, 2);
      ASSERT_EQ(m_pDlg->OpenGamePicture(game, 1), "");
      SelectLineByKeys(1);
      CAgiGame other;
      ASSERT_TRUE(other.Open(game));
      ASSERT_EQ(other.SavePicture(1, theirs).status, GameSaveStatus::saved);
      changed = "mygame-" + std::string(c.maxRepetitions) + " picture 1";
      readBack = [game] { return ReadGamePicture(game, 1); };
    } else {
      const auto path = OpenAndSelectFill();
      WritePicture("picture.001", theirs);
      changed = "picture.001";
      readBack = [path] { return ReadPicture(path); };
    }
    changed += " was changed by another program since Quorvel opened it. Quorvel's copies were not saved, so that "
               "the other program's work is kept; open the picture again to see it.";
    SetFields({"10", "0", "0", "45", "0", "167", c.maxRepetitions});
    ClickButton(IDC_REPEAT);

    EXPECT_EQ(m_messages, std::vector<std::string>{changed});
    EXPECT_EQ(GetText(IDC_INFORMATION),
              std::to_string(c.nCopies) + " repetitions of the operation were created." + NOT_SAVED);
    EXPECT_EQ(GetListLines().size(), 3u + c.nCopies);
    EXPECT_EQ(readBack(), theirs);

    QTest::keyClick(FocusControl(IDC_COMMAND_LIST), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(GetListLines().size(), 3u);
    if (c.nCopies == 0) {
      EXPECT_EQ(m_messages.size(), 1u);
      EXPECT_EQ(GetText(IDC_INFORMATION), "There is no repetition to undo.");
    } else {
      EXPECT_EQ(m_messages, (std::vector<std::string>{changed, changed}));
      EXPECT_EQ(GetText(IDC_INFORMATION),
                "The last repetition (" + FormatCopyCount(c.nCopies) + ") was undone." + NOT_SAVED);
    }
    EXPECT_EQ(readBack(), theirs);
  }
}

}  // namespace
