// Undo and redo in the main dialog: sequences of requests, undos, redos and
// opens against the file's bytes, the keys left to the entry fields, the
// selection and texts after an undo, a failed save, the menu texts, the size
// warning, and the progress window of a long request with its Cancel.

#include <QApplication>
#include <QTest>
#include <functional>
#include <map>
#include <set>

#include <QAction>

#include "platform/core/menu.h"
#include "platform/core/messages.h"
#include "ui/menu_texts.h"
#include "ui/picture_frame.h"
#include "ui/repeat_progress.h"
#include "ui/resources/resource_ids.h"
#include "window_test_support.h"
#include "tests/support/saved_texts.h"

namespace {

const PictureBytes COLOUR_FILL_END = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF};

std::string GetTextOf(CDialog& dlg, int nControlId) {
  CString text;
  if (CWnd* pControl = dlg.GetDlgItem(nControlId)) pControl->GetWindowText(text);
  return text;
}

class CUndoTest : public CMainDialogTest {
protected:
  std::filesystem::path OpenAndSelect(const PictureBytes& bytes, int nLine = 1) {
    m_path = WritePicture("picture.001", bytes);
    m_pDlg->OpenPicture(m_path.string());
    SelectLineByKeys(nLine);
    return m_path;
  }
  void PressCtrl(int nFocusId, Qt::Key key, Qt::KeyboardModifiers extra = Qt::NoModifier) {
    QTest::keyClick(FocusControl(nFocusId), key, Qt::ControlModifier | extra);
  }

  std::filesystem::path m_path;
};

// One action: R a request on a line with the seven fields, U Ctrl+Z on the
// list, Y Ctrl+Y on the Repeat button, Z Ctrl+Shift+Z on Open, O open again
// and select the fill.
// `state` names the file's bytes after it: recorded the first time, compared
// every later time.
struct DialogAction {
  char kind;
  int nLine;
  RepeatFieldTexts fields;
  const char* state;
};

TEST_F(CUndoTest, SequencesOfRequestsUndosAndRedosLeaveTheBytesOfTheMatchingRequest) {
  const std::map<std::string, std::vector<DialogAction>> sequences = {
      {"one request",
       {{'R', 1, {"10", "0", "0", "45", "0", "167", "1000"}, "a"},
        {'U', 0, {}, "opened"},
        {'Y', 0, {}, "a"},
        {'U', 0, {}, "opened"}}},
      {"several, undo past the first",
       {{'R', 1, {"10", "0", "0", "45", "0", "167", "1000"}, "a"},
        {'R', 1, {"0", "5", "0", "159", "0", "167", "2"}, "ab"},
        {'R', 3, {"1", "1", "0", "159", "0", "167", "1"}, "abc"},
        {'U', 0, {}, "ab"},
        {'U', 0, {}, "a"},
        {'U', 0, {}, "opened"},
        {'U', 0, {}, "opened"},
        {'Z', 0, {}, "a"},
        {'Y', 0, {}, "ab"},
        {'Y', 0, {}, "abc"},
        {'Y', 0, {}, "abc"}}},
      {"redo after a new request",
       {{'R', 1, {"10", "0", "0", "45", "0", "167", "1000"}, "a"},
        {'R', 1, {"0", "5", "0", "159", "0", "167", "2"}, "ab"},
        {'U', 0, {}, "a"},
        {'R', 2, {"0", "5", "0", "159", "0", "167", "1"}, "ad"},
        {'Y', 0, {}, "ad"},
        {'U', 0, {}, "a"},
        {'Y', 0, {}, "ad"}}},
      {"undo after open",
       {{'R', 1, {"10", "0", "0", "45", "0", "167", "1000"}, "a"},
        {'O', 0, {}, "a"},  // the file holds the copies; the history is gone
        {'U', 0, {}, "a"},
        {'Y', 0, {}, "a"}}},
  };
  for (const auto& [name, actions] : sequences) {
    SCOPED_TRACE(name);
    OpenAndSelect(COLOUR_FILL_END);
    std::map<std::string, PictureBytes> states = {{"opened", COLOUR_FILL_END}};
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const DialogAction& action = actions[i];
      SCOPED_TRACE(testing::Message() << "action " << i << " " << action.kind << " -> " << action.state);
      switch (action.kind) {
        case 'R':
          SelectLineByKeys(action.nLine);
          SetFields(action.fields);
          ClickButton(IDC_REPEAT);
          break;
        case 'U':
          PressCtrl(IDC_COMMAND_LIST, Qt::Key_Z);
          break;
        case 'Y':
          PressCtrl(IDC_REPEAT, Qt::Key_Y);
          break;
        case 'Z':
          PressCtrl(IDC_OPEN, Qt::Key_Z, Qt::ShiftModifier);
          break;
        case 'O':
          m_pDlg->OpenPicture(m_path.string());
          SelectLineByKeys(1);
          break;
      }
      const auto [it, bNew] = states.emplace(action.state, ReadPicture(m_path));
      if (!bNew) {
        EXPECT_EQ(ReadPicture(m_path), it->second);
      }
      EXPECT_EQ(static_cast<int>(GetListLines().size()), m_pDlg->GetCommandList().GetCommandCount());
    }
    EXPECT_TRUE(m_messages.empty());
  }
}

TEST_F(CUndoTest, EntryFieldsKeepCtrlZAndCtrlY) {
  OpenAndSelect(COLOUR_FILL_END);
  SetFields({"10", "0", "0", "45", "0", "167", "1000"});
  ClickButton(IDC_REPEAT);
  const PictureBytes repeated = ReadPicture(m_path);
  for (const int nField : {IDC_X_OFFSET, IDC_MAX_REPETITIONS, IDC_HEX_CODE}) {
    PressCtrl(nField, Qt::Key_Z);
    PressCtrl(nField, Qt::Key_Y);
    EXPECT_EQ(ReadPicture(m_path), repeated) << "field " << nField;
    EXPECT_TRUE((m_pDlg->GetDocument().GetUndoStep() != nullptr));
  }
}

TEST_F(CUndoTest, UndoSelectsTheSourceDescribesItAndSaysWhatWasUndone) {
  OpenAndSelect(COLOUR_FILL_END);
  SetFields({"10", "0", "0", "45", "0", "167", "1000"});
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(FormatUndoMenuText(m_pDlg->GetDocument().GetUndoStep()), "&Undo Repetition (3 copies)\tCtrl+Z");
  EXPECT_EQ(FormatRedoMenuText(m_pDlg->GetDocument().GetRedoStep()), "&Redo\tCtrl+Y");
  SelectLineByKeys(5);  // the end: repeat controls off
  ASSERT_FALSE(IsEnabled(IDC_REPEAT));

  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Z);
  EXPECT_EQ(GetSelectedLine(), 1);
  EXPECT_EQ(GetText(IDC_HEX_CODE), "F8 0A 14");
  EXPECT_TRUE(IsEnabled(IDC_REPEAT));
  EXPECT_EQ(GetText(IDC_INFORMATION), "The last repetition (3 copies) was undone." + SAVED);
  EXPECT_FALSE((m_pDlg->GetDocument().GetUndoStep() != nullptr));
  EXPECT_TRUE((m_pDlg->GetDocument().GetRedoStep() != nullptr));
  EXPECT_EQ(FormatRedoMenuText(m_pDlg->GetDocument().GetRedoStep()), "&Redo Repetition (3 copies)\tCtrl+Y");

  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Y);
  EXPECT_EQ(GetSelectedLine(), 1);
  EXPECT_EQ(GetText(IDC_INFORMATION), "The repetition (3 copies) was redone." + SAVED);
  EXPECT_EQ(GetListLines().size(), 6u);

  // Nothing left to redo: the Information field says so and nothing is written.
  std::filesystem::last_write_time(m_path, std::filesystem::file_time_type{});
  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Y);
  EXPECT_EQ(GetText(IDC_INFORMATION), "There is no repetition to redo.");
  EXPECT_EQ(std::filesystem::last_write_time(m_path), std::filesystem::file_time_type{});
}

TEST_F(CUndoTest, FailedSaveDuringUndoShowsTheSaveMessageAndLeavesTheListUndone) {
  OpenAndSelect(COLOUR_FILL_END);
  SetFields({"10", "0", "0", "45", "0", "167", "1000"});
  ClickButton(IDC_REPEAT);
  const PictureBytes repeated = ReadPicture(m_path);
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_read);

  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Z);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], "Unable to open file for writing");
  EXPECT_EQ(GetText(IDC_INFORMATION), "The last repetition (3 copies) was undone." + NOT_SAVED);
  EXPECT_EQ(GetListLines().size(), 3u);
  EXPECT_EQ(ReadPicture(m_path), repeated);
  EXPECT_TRUE((m_pDlg->GetDocument().GetRedoStep() != nullptr));

  // Once the file can be written again, the redo saves.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Y);
  EXPECT_EQ(ReadPicture(m_path), repeated);
}

TEST_F(CUndoTest, APictureBeyondWhatAGameHoldsIsReportedAfterTheSave) {
  // 21,843 fill copies of 3 bytes each take 6 bytes to 65,535, and 7 to 65,536.
  const struct {
    PictureBytes bytes;
    std::size_t nSize;
    const char* message;
  } cases[] = {
      {COLOUR_FILL_END, 65535, nullptr},
      {{0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF1, 0xFF}, 65536,
       "The picture is now 65,536 bytes long. An AGI game can hold a picture of at most 65,535 bytes, so this one "
       "cannot be put into a game as it is."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nSize);
    m_messages.clear();
    OpenAndSelect(c.bytes);
    std::vector<std::size_t> sizesAtBoxes;
    m_onBox = [&](const std::string&) { sizesAtBoxes.push_back(ReadPicture(m_path).size()); };
    SetFields({"128", "0", "0", "159", "0", "167", "21843"});
    ClickButton(IDC_REPEAT);
    m_onBox = nullptr;
    EXPECT_EQ(ReadPicture(m_path).size(), c.nSize);
    if (c.message == nullptr) {
      EXPECT_TRUE(m_messages.empty());
    } else {
      EXPECT_EQ(m_messages, std::vector<std::string>{c.message});
      EXPECT_EQ(sizesAtBoxes, std::vector<std::size_t>{c.nSize}) << "the box came before the save";
    }
    // Undo takes the picture back below the limit without a word; redo warns again.
    m_messages.clear();
    PressCtrl(IDC_COMMAND_LIST, Qt::Key_Z);
    EXPECT_TRUE(m_messages.empty());
    PressCtrl(IDC_COMMAND_LIST, Qt::Key_Y);
    EXPECT_EQ(m_messages.size(), c.message == nullptr ? 0u : 1u);
  }
}

// The Edit menu's item with this command, as the menu and as Qt shows it.
struct EditItem {
  std::string text;
  bool bGrey;
  std::string shownText;
  bool bShownEnabled;
};

EditItem GetEditItem(CPictureFrame& frame, UINT nID) {
  CMenu* pEdit = frame.GetMenu()->GetSubMenu(1);
  EditItem item{};
  for (int i = 0; i < pEdit->GetMenuItemCount(); ++i) {
    if (pEdit->GetMenuItemID(i) != nID) continue;
    item.text = pEdit->GetMenuItemText(i);
    item.bGrey = (pEdit->GetMenuState(i) & MF_GRAYED) != 0;
  }
  for (QAction* action : AfxGetWidget(&frame)->findChildren<QAction*>()) {
    if (action->text().toStdString().substr(0, 5) == item.text.substr(0, 5)) {
      item.shownText = action->text().toStdString();
      item.bShownEnabled = action->isEnabled();
    }
  }
  return item;
}

TEST_F(CUndoTest, PictureWindowsEditMenuSaysWhatItWouldDoAndItsKeysAndItemsWork) {
  CPictureFrame& frame = m_pDlg->GetPictureFrame();
  QWidget* frameWidget = AfxGetWidget(&frame);
  const auto expectItems = [&](const char* undo, bool bUndoGrey, const char* redo, bool bRedoGrey) {
    const EditItem undoItem = GetEditItem(frame, ID_EDIT_UNDO);
    const EditItem redoItem = GetEditItem(frame, ID_EDIT_REDO);
    EXPECT_EQ(undoItem.text, undo);
    EXPECT_EQ(undoItem.bGrey, bUndoGrey);
    EXPECT_EQ(undoItem.shownText, undo);
    EXPECT_EQ(undoItem.bShownEnabled, !bUndoGrey);
    EXPECT_EQ(redoItem.text, redo);
    EXPECT_EQ(redoItem.bGrey, bRedoGrey);
    EXPECT_EQ(redoItem.shownText, redo);
    EXPECT_EQ(redoItem.bShownEnabled, !bRedoGrey);
  };
  OpenAndSelect(COLOUR_FILL_END);
  expectItems("&Undo\tCtrl+Z", true, "&Redo\tCtrl+Y", true);
  SetFields({"10", "0", "0", "45", "0", "167", "1000"});
  ClickButton(IDC_REPEAT);
  const PictureBytes repeated = ReadPicture(m_path);
  expectItems("&Undo Repetition (3 copies)\tCtrl+Z", false, "&Redo\tCtrl+Y", true);

  QTest::keyClick(frameWidget, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ReadPicture(m_path), COLOUR_FILL_END);
  expectItems("&Undo\tCtrl+Z", true, "&Redo Repetition (3 copies)\tCtrl+Y", false);
  QTest::keyClick(frameWidget, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ReadPicture(m_path), repeated);
  QTest::keyClick(frameWidget, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(frameWidget, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(ReadPicture(m_path), repeated);

  // The menu's own item, as a click on it triggers it.
  for (QAction* action : frameWidget->findChildren<QAction*>()) {
    if (action->text().startsWith("&Undo")) action->trigger();
  }
  EXPECT_EQ(ReadPicture(m_path), COLOUR_FILL_END);
  EXPECT_EQ(GetText(IDC_INFORMATION), "The last repetition (3 copies) was undone." + SAVED);
  // Opening clears the history: both items go grey.
  m_pDlg->OpenPicture(m_path.string());
  expectItems("&Undo\tCtrl+Z", true, "&Redo\tCtrl+Y", true);
}

class CProgressTest : public CUndoTest {
protected:
  void TearDown() override {
    SetRepeatProgressDelay(m_previousDelay);
    SetRepeatProgressObserver(nullptr);
    CUndoTest::TearDown();
  }
  std::chrono::steady_clock::duration m_previousDelay = SetRepeatProgressDelay(std::chrono::milliseconds(500));
};

TEST_F(CProgressTest, CancelStopsALongRequestKeepsItsCopiesAsOneStepAndSaves) {
  const char* const ways[] = {"button", "escape", "close box"};
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    OpenAndSelect(COLOUR_FILL_END);
    SetRepeatProgressDelay(std::chrono::milliseconds(0));
    int nUpdates = 0;
    std::string progressText;
    bool bMainDialogBlocked = false;
    SetRepeatProgressObserver([&](CRepeatProgressDlg& dlg) {
      // The save and the drawing that follow the copies always complete.
      if (dlg.GetPhase() != RequestPhase::Copies) return;
      QWidget* window = AfxGetWidget(&dlg);
      progressText = GetTextOf(dlg, IDC_PROGRESS_TEXT);
      bMainDialogBlocked = QApplication::activeModalWidget() == window && window->isVisible();
      ++nUpdates;
      if (std::string(way) == "button") QTest::mouseClick(AfxGetWidget(dlg.GetDlgItem(IDCANCEL)), Qt::LeftButton);
      if (std::string(way) == "escape") QTest::keyClick(window, Qt::Key_Escape);
      if (std::string(way) == "close box") window->close();
    });
    SetFields({"128", "0", "0", "159", "0", "167", "2147483647"});
    ClickButton(IDC_REPEAT);
    SetRepeatProgressObserver(nullptr);
    SetRepeatProgressDelay(std::chrono::milliseconds(500));
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window)) << "the main dialog did not take the keyboard back";

    EXPECT_EQ(nUpdates, 1) << "the loop went on after Cancel";
    EXPECT_TRUE(bMainDialogBlocked);
    EXPECT_NE(progressText.find(" copies made so far. The picture is "), std::string::npos) << progressText;
    // Cancel was pressed at the first report; the loop stopped right there.
    const int nCopies = m_pDlg->GetCommandList().GetCommandCount() - 3;
    EXPECT_EQ(nCopies, CRepetitionProgress::REPORT_INTERVAL);
    EXPECT_EQ(GetText(IDC_INFORMATION), "The repetition was cancelled. " + std::to_string(nCopies) +
                                            " repetitions of the operation were created." + SAVED);
    EXPECT_EQ(ReadPicture(m_path).size(), 6u + 3u * static_cast<std::size_t>(nCopies));
    EXPECT_EQ(GetListLines().size(), static_cast<std::size_t>(nCopies) + 3);
    EXPECT_EQ(FindShownWindow("Repeating"), nullptr) << "the progress window is still open";
    EXPECT_EQ(GetFocusId(), IDC_REPEAT);

    PressCtrl(IDC_COMMAND_LIST, Qt::Key_Z);
    EXPECT_EQ(ReadPicture(m_path), COLOUR_FILL_END);
  }
}

TEST_F(CProgressTest, CancelledRedoLeavesThePictureAndTheStepUndone) {
  OpenAndSelect(COLOUR_FILL_END);
  SetFields({"128", "0", "0", "159", "0", "167", "20000"});
  ClickButton(IDC_REPEAT);
  const PictureBytes repeated = ReadPicture(m_path);
  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Z);
  ASSERT_EQ(ReadPicture(m_path), COLOUR_FILL_END);

  SetRepeatProgressDelay(std::chrono::milliseconds(0));
  SetRepeatProgressObserver([](CRepeatProgressDlg& dlg) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0)); });
  std::filesystem::last_write_time(m_path, std::filesystem::file_time_type{});
  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Y);
  SetRepeatProgressObserver(nullptr);
  EXPECT_EQ(GetText(IDC_INFORMATION), "The redo was cancelled. The picture has not been changed.");
  EXPECT_EQ(m_pDlg->GetCommandList().GetCommandCount(), 3);
  EXPECT_EQ(GetListLines().size(), 3u);
  EXPECT_EQ(std::filesystem::last_write_time(m_path), std::filesystem::file_time_type{}) << "written again";
  EXPECT_TRUE((m_pDlg->GetDocument().GetRedoStep() != nullptr));

  SetRepeatProgressDelay(std::chrono::milliseconds(500));
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Y);
  EXPECT_EQ(ReadPicture(m_path), repeated);
}

// A picture of more commands than a drawing reports on at a time, with the
// fill on line 1: each piece of work on it reports its progress at least once.
PictureBytes LongPicture() {
  PictureBytes bytes = {0xF0, 0x04, 0xF8, 0x0A, 0x14};
  for (std::int64_t i = 0; i < CWalkProgress::REPORT_INTERVAL + 10; ++i) bytes.insert(bytes.end(), {0xF0, 0x04});
  bytes.push_back(0xFF);
  return bytes;
}

// Each piece of work names itself in the progress window's title, and once
// the window closes the keyboard is where it was: in the main dialog on the
// control that had it, or in the picture window for its own Undo and Redo.
TEST_F(CProgressTest, TheProgressWindowNamesItsWorkAndTheKeyboardGoesBackWhereItWas) {
  m_path = WritePicture("picture.001", LongPicture());
  m_pDlg->OpenPicture(m_path.string());
  SetFields({"10", "0", "0", "159", "0", "167", "1"});
  CPictureFrame& frame = m_pDlg->GetPictureFrame();
  QWidget* frameWindow = AfxGetWidget(&frame);
  const auto inPicture = [&](UINT nCommand) {
    frameWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frameWindow));
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(nCommand, 0));
  };
  const struct {
    const char* what;
    std::function<void()> work;
    const char* title;
    int nFocusId;  // 0: the picture window has the keyboard
  } cases[] = {
      {"open", [&] { m_pDlg->OpenPicture(m_path.string()); }, "Opening", IDC_COMMAND_LIST},
      {"selection", [&] { SelectLineByKeys(1); }, "Drawing", IDC_COMMAND_LIST},
      {"repeat", [&] { ClickButton(IDC_REPEAT); }, "Repeating", IDC_REPEAT},
      {"undo", [&] { PressCtrl(IDC_COMMAND_LIST, Qt::Key_Z); }, "Undoing", IDC_COMMAND_LIST},
      {"redo", [&] { PressCtrl(IDC_OPEN, Qt::Key_Y); }, "Redoing", IDC_OPEN},
      {"undo in the picture window", [&] { inPicture(ID_EDIT_UNDO); }, "Undoing", 0},
      {"redo in the picture window", [&] { inPicture(ID_EDIT_REDO); }, "Redoing", 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    if (test.nFocusId != 0) {
      FocusControl(test.nFocusId == IDC_REPEAT ? IDC_MAX_X : test.nFocusId);
      ASSERT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
    std::set<std::string> titles;
    SetRepeatProgressDelay(std::chrono::milliseconds(0));
    SetRepeatProgressObserver([&](CRepeatProgressDlg& dlg) {
      CString title;
      dlg.GetWindowText(title);
      titles.insert(title);
    });
    test.work();
    SetRepeatProgressObserver(nullptr);
    SetRepeatProgressDelay(std::chrono::milliseconds(500));
    EXPECT_EQ(titles, std::set<std::string>{test.title});
    QWidget* expected = test.nFocusId == 0 ? frameWindow : m_window;
    EXPECT_TRUE(QTest::qWaitForWindowActive(expected)) << "the keyboard is in " << (QApplication::activeWindow()
        ? QApplication::activeWindow()->windowTitle().toStdString() : "no window");
    if (test.nFocusId != 0) EXPECT_EQ(GetFocusId(), test.nFocusId);
  }
}

TEST_F(CProgressTest, ProgressWindowShowsOnlyForALongRequest) {
  int nUpdates = 0;
  SetRepeatProgressObserver([&](CRepeatProgressDlg&) { ++nUpdates; });
  OpenAndSelect(COLOUR_FILL_END);
  // A hundred thousand copies take milliseconds, far below the delay.
  SetFields({"128", "0", "0", "159", "0", "167", "100000"});
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(nUpdates, 0);
  EXPECT_EQ(GetText(IDC_INFORMATION), "100000 repetitions of the operation were created." + SAVED);

  // The same request counts as long once the delay is gone.
  PressCtrl(IDC_COMMAND_LIST, Qt::Key_Z);
  SetRepeatProgressDelay(std::chrono::milliseconds(0));
  ClickButton(IDC_REPEAT);
  EXPECT_GT(nUpdates, 0);
  EXPECT_EQ(GetText(IDC_INFORMATION), "100000 repetitions of the operation were created." + SAVED);
}

}  // namespace
