// The keyboard: Enter, Escape and the close box end the program or press the
// focused button, the label mnemonics move to their fields, F1 shows the help,
// and the offset fields let through only a signed whole number while typed.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include "platform/core/messages.h"
#include "ui/dialog_rules.h"
#include "ui/resources/help_text.h"
#include "ui/resources/resource_ids.h"
#include "window_test_support.h"

namespace {

const PictureBytes COLOUR_FILL_END = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF};

class CModalKeyTest : public CMainDialogTest {
protected:
  CModalKeyTest() { m_bCreateModeless = false; }
};

struct EndingCase {
  int nFocusId;  // 0: leave the focus where start-up put it
  Qt::Key key;
  INT_PTR nResult;
};

TEST_F(CModalKeyTest, EnterInAFieldOrTheListQuitsAndEscapeCancels) {
  const EndingCase cases[] = {
      {IDC_X_OFFSET, Qt::Key_Return, IDOK},   {IDC_MAX_REPETITIONS, Qt::Key_Enter, IDOK},
      {IDC_COMMAND_LIST, Qt::Key_Return, IDOK}, {IDC_HEX_CODE, Qt::Key_Return, IDOK},
      {IDOK, Qt::Key_Return, IDOK},           {0, Qt::Key_Escape, IDCANCEL},
      {IDC_Y_OFFSET, Qt::Key_Escape, IDCANCEL},
  };
  const auto path = WritePicture("picture.001", COLOUR_FILL_END);
  for (const EndingCase& test : cases) {
    SCOPED_TRACE(test.nFocusId);
    const INT_PTR nResult = RunModal([&] {
      m_pDlg->OpenPicture(path.string());
      SelectLineByKeys(1);  // enables the fields
      QWidget* target = test.nFocusId == 0 ? QApplication::focusWidget() : FocusControl(test.nFocusId);
      QTest::keyClick(target, test.key);
    });
    EXPECT_EQ(nResult, test.nResult);
    EXPECT_TRUE(m_messages.empty());
    EXPECT_EQ(ReadPicture(path), COLOUR_FILL_END) << "saved on the way out";
  }
}

TEST_F(CModalKeyTest, CloseBoxCancelsWithoutAsking) {
  const INT_PTR nResult = RunModal([&] { m_window->close(); });
  EXPECT_EQ(nResult, IDCANCEL);
  EXPECT_TRUE(m_messages.empty());
}

TEST_F(CModalKeyTest, EnterOnOpenOrRepeatPressesThatButton) {
  const auto path = WritePicture("picture.002", COLOUR_FILL_END);
  const INT_PTR nResult = RunModal([&] {
    m_chooserAnswer = path.string();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the focus starts on Open
    EXPECT_EQ(m_chooserRequests.size(), 1u);
    EXPECT_EQ(GetListLines().size(), 3u);

    SelectLineByKeys(1);
    SetText(IDC_X_OFFSET, "1");
    SetText(IDC_MAX_X, "11");
    QTest::keyClick(FocusControl(IDC_REPEAT), Qt::Key_Return);
    EXPECT_EQ(GetText(IDC_INFORMATION),
              "1 repetitions of the operation were created. Modified picture resource was saved to disk.");
    QTest::keyClick(FocusControl(IDC_X_OFFSET), Qt::Key_Return);
  });
  EXPECT_EQ(nResult, IDOK);
  EXPECT_EQ(ReadPicture(path).size(), 9u);
}

struct MnemonicCase {
  Qt::Key key;
  int nFocusId;
};

using CMnemonicTest = CMainDialogTest;

TEST_F(CMnemonicTest, EachLabelMnemonicMovesTheFocusToItsField) {
  const MnemonicCase cases[] = {
      {Qt::Key_X, IDC_X_OFFSET}, {Qt::Key_Y, IDC_Y_OFFSET}, {Qt::Key_F, IDC_MIN_X},
      {Qt::Key_R, IDC_MAX_X},    {Qt::Key_A, IDC_MIN_Y},    {Qt::Key_B, IDC_MAX_Y},
      {Qt::Key_M, IDC_MAX_REPETITIONS},
  };
  m_pDlg->OpenPicture(WritePicture("picture.003", COLOUR_FILL_END).string());
  SelectLineByKeys(1);
  for (const MnemonicCase& test : cases) {
    SCOPED_TRACE(test.nFocusId);
    FocusControl(IDC_COMMAND_LIST);
    QTest::keyClick(QApplication::focusWidget(), test.key, Qt::AltModifier);
    EXPECT_EQ(GetFocusId(), test.nFocusId);
  }
}

TEST_F(CMnemonicTest, ButtonMnemonicsPressOpenAndRepeat) {
  m_chooserAnswer.reset();
  FocusControl(IDC_COMMAND_LIST);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(m_chooserRequests.size(), 1u);

  const auto path = WritePicture("picture.007", COLOUR_FILL_END);
  m_pDlg->OpenPicture(path.string());
  SelectLineByKeys(1);
  SetText(IDC_Y_OFFSET, "1");
  SetText(IDC_MAX_REPETITIONS, "2");
  QTest::keyClick(FocusControl(IDC_MAX_REPETITIONS), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(GetText(IDC_INFORMATION),
            "2 repetitions of the operation were created. Modified picture resource was saved to disk.");
  EXPECT_EQ(ReadPicture(path).size(), 12u);
}

TEST_F(CModalKeyTest, QuitMnemonicEndsTheProgram) {
  const INT_PTR nResult = RunModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier); });
  EXPECT_EQ(nResult, IDOK);
}

TEST_F(CMnemonicTest, F1ShowsHowToRepeatACommand) {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], QUORVEL_HELP_TEXT);
  // How the program ends, as the keys above end it, and that nothing is lost on the way out.
  const char* const endings[] = {
      "Quit ends Quorvel",
      "Escape",
      "Enter while the focus is not on a button",
      "Enter on Open or Repeat presses that button",
      "every Repeat, undo and redo has already saved the picture",
  };
  for (const char* ending : endings) EXPECT_NE(m_messages[0].find(ending), std::string::npos) << ending;
}

enum class Caret { AtStart, AfterFirst, AtEnd, AllSelected };

struct TypingCase {
  const char* initial;
  Caret caret;
  const char* typed;  // '\b' is Backspace
  const char* expected;
};

using CSignedFieldTest = CMainDialogTest;

TEST_F(CSignedFieldTest, OffsetFieldsTakeDigitsBackspaceAndOneLeadingMinus) {
  const TypingCase cases[] = {
      {"", Caret::AtEnd, "-", "-"},
      {"", Caret::AtEnd, "-12", "-12"},
      {"12", Caret::AtStart, "-", "-12"},
      {"12", Caret::AfterFirst, "-", "12"},
      {"12", Caret::AtEnd, "-", "12"},
      {"-12", Caret::AtStart, "-", "-12"},          // a second minus
      {"-12", Caret::AllSelected, "-", "-12"},      // the text still begins with one
      {"-12", Caret::AllSelected, "5", "5"},
      {"12", Caret::AllSelected, "-", "-"},
      {"-12", Caret::AtStart, "5", "5-12"},         // digits go anywhere
      {"-12", Caret::AtEnd, "\b\b\b", ""},          // backspace takes the minus too
      {"7", Caret::AtEnd, "a+ .xZ", "7"},
      {"0", Caret::AtEnd, "--9", "09"},
  };
  m_pDlg->OpenPicture(WritePicture("picture.004", COLOUR_FILL_END).string());
  SelectLineByKeys(1);
  for (const int nFieldId : {IDC_X_OFFSET, IDC_Y_OFFSET}) {
    for (const TypingCase& test : cases) {
      SCOPED_TRACE(std::string(test.initial) + " + " + test.typed);
      SetText(nFieldId, test.initial);
      QWidget* field = FocusControl(nFieldId);
      QTest::keyClick(field, Qt::Key_End);
      if (test.caret == Caret::AtStart || test.caret == Caret::AfterFirst) QTest::keyClick(field, Qt::Key_Home);
      if (test.caret == Caret::AfterFirst) QTest::keyClick(field, Qt::Key_Right);
      if (test.caret == Caret::AllSelected) QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
      QTest::keyClicks(field, test.typed);
      EXPECT_EQ(GetText(nFieldId), test.expected);
    }
  }
}

TEST_F(CSignedFieldTest, EditingShortcutsDoNothingInTheOffsetFields) {
  m_pDlg->OpenPicture(WritePicture("picture.005", COLOUR_FILL_END).string());
  SelectLineByKeys(1);
  QGuiApplication::clipboard()->setText("34");
  SetText(IDC_X_OFFSET, "12");
  QWidget* field = FocusControl(IDC_X_OFFSET);
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
  for (const Qt::Key key : {Qt::Key_V, Qt::Key_X, Qt::Key_Z}) {
    QTest::keyClick(field, key, Qt::ControlModifier);
    EXPECT_EQ(GetText(IDC_X_OFFSET), "12") << key;
  }
}

TEST_F(CSignedFieldTest, ProgramTextIsNotFilteredAndOtherFieldsKeepTheirOwnRules) {
  m_pDlg->OpenPicture(WritePicture("picture.006", COLOUR_FILL_END).string());
  SelectLineByKeys(1);
  SetText(IDC_X_OFFSET, "a-b");
  EXPECT_EQ(GetText(IDC_X_OFFSET), "a-b");
  SetText(IDC_MAX_REPETITIONS, "");
  QTest::keyClicks(FocusControl(IDC_MAX_REPETITIONS), "-a1");
  EXPECT_EQ(GetText(IDC_MAX_REPETITIONS), "-a1");
  SetText(IDC_MIN_X, "");
  QTest::keyClicks(FocusControl(IDC_MIN_X), "a-1");
  EXPECT_EQ(GetText(IDC_MIN_X), "1");
}

// As the help text promises: the usual keys of an entry field, the offset
// fields' own filter included.
TEST_F(CSignedFieldTest, CtrlASelectsAllAndCtrlZUndoesTheLastTypingInEveryEntryField) {
  m_pDlg->OpenPicture(WritePicture("picture.007", COLOUR_FILL_END).string());
  SelectLineByKeys(1);
  for (const int nFieldId : REPEAT_FIELD_CONTROL_IDS) {
    SCOPED_TRACE(nFieldId);
    SetText(nFieldId, "12");
    QWidget* field = FocusControl(nFieldId);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "3");
    ASSERT_EQ(GetText(nFieldId), "123");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(GetText(nFieldId), "12");
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "7");
    EXPECT_EQ(GetText(nFieldId), "7");
  }
}

class CPictureKeysTest : public CMainDialogTest {
protected:
  // A click in the picture, after which the window manager gives the picture window the keyboard.
  QWidget* ClickInThePicture() {
    QWidget* frame = AfxGetWidget(&m_pDlg->GetPictureFrame());
    QTest::mouseClick(AfxGetWidget(&m_pDlg->GetPictureFrame().GetView()), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10 * 4 + 1, 20 * 2 + 1));
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame)) << "the picture window did not take the keyboard";
    return frame;
  }
};

TEST_F(CPictureKeysTest, AfterAClickInThePictureUpAndDownMoveTheSelectionAndTabGoesBackToTheFields) {
  m_pDlg->OpenPicture(WritePicture("picture.008", COLOUR_FILL_END).string());
  QWidget* frame = ClickInThePicture();
  EXPECT_EQ(GetSelectedLine(), 1);  // the fill drew the pixel
  QTest::keyClick(frame, Qt::Key_Up);
  EXPECT_EQ(GetSelectedLine(), 0);
  EXPECT_EQ(GetText(IDC_HEX_CODE), "F0 04");
  QTest::keyClick(frame, Qt::Key_Up);  // the first line stays
  EXPECT_EQ(GetSelectedLine(), 0);
  QTest::keyClick(frame, Qt::Key_Down);
  EXPECT_EQ(GetSelectedLine(), 1);
  EXPECT_EQ(GetText(IDC_HEX_CODE), "F8 0A 14");

  const struct {
    int nLine;
    Qt::KeyboardModifiers modifiers;
    int nFocusId;
  } cases[] = {
      {1, Qt::NoModifier, IDC_X_OFFSET},        // Tab: the first repeat field
      {1, Qt::ShiftModifier, IDC_COMMAND_LIST},  // Shift+Tab: the list
      {0, Qt::NoModifier, IDC_COMMAND_LIST},    // no fields to type in: the list
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.nFocusId);
    SelectLineByKeys(test.nLine);
    frame = ClickInThePicture();
    if (test.nLine == 0) QTest::keyClick(frame, Qt::Key_Up);
    QTest::keyClick(frame, Qt::Key_Tab, test.modifiers);
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window)) << "the keyboard did not come back to the main window";
    EXPECT_EQ(GetFocusId(), test.nFocusId);
  }
}

// A push button with the keyboard shows a focus frame that the same button
// without it does not.
TEST_F(CMnemonicTest, APushButtonWithTheKeyboardShowsAFocusFrame) {
  for (const int nButtonId : {IDC_OPEN, IDOK}) {
    QWidget* button = FocusControl(nButtonId);
    const QImage focused = button->grab().toImage();
    FocusControl(IDC_COMMAND_LIST);
    EXPECT_NE(button->grab().toImage(), focused) << nButtonId;
  }
}

}  // namespace
