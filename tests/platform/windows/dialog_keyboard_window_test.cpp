// The dialog manager's keyboard on a real window: Enter and the default
// button, Escape, the close box and Alt+F4, tab order, label and button
// mnemonics, and where the focus starts.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/core/messages.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

using CKeyboardTest = CFormTest;

struct EnterCase {
  int nFocusId;  // 0: the dialog itself
  Qt::Key key;
  int nApplied;                  // clicks that reached Apply
  std::optional<int> nResult;    // how the dialog ended, if it did
};

TEST_F(CKeyboardTest, EnterPressesTheDefaultButtonUnlessTheFocusIsOnAnotherPushButton) {
  const EnterCase cases[] = {
      {IDC_NAME, Qt::Key_Return, 0, IDOK},      // in an edit
      {IDC_DIGITS, Qt::Key_Enter, 0, IDOK},     // the keypad's Enter as well
      {IDC_LINES, Qt::Key_Return, 0, IDOK},     // in the list
      {IDC_APPLY, Qt::Key_Return, 1, std::nullopt},  // on another push button: that one
      {IDCANCEL, Qt::Key_Return, 0, IDCANCEL},
      {IDOK, Qt::Key_Return, 0, IDOK},
      {IDC_NAME, Qt::Key_Escape, 0, IDCANCEL},
      {IDC_LINES, Qt::Key_Escape, 0, IDCANCEL},
      {IDC_APPLY, Qt::Key_Escape, 0, IDCANCEL},
  };
  for (const EnterCase& test : cases) {
    SCOPED_TRACE(testing::Message() << "focus " << test.nFocusId << " key " << test.key);
    ReopenForm();
    QTest::keyClick(Focus(test.nFocusId), test.key);
    EXPECT_EQ(m_dlg->m_nApplied, test.nApplied);
    EXPECT_EQ(AfxGetDialogResult(*m_dlg), test.nResult);
    EXPECT_EQ(m_window->isVisible(), !test.nResult.has_value());
  }
}

TEST_F(CKeyboardTest, TabbingNeverMovesTheDefaultButton) {
  // Tab over Apply to the name field: Enter still presses OK, not Apply.
  QWidget* apply = Focus(IDC_APPLY);
  QTest::keyClick(apply, Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(FocusId(), IDC_NAME);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(m_dlg->m_nApplied, 0);
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), IDOK);
}

TEST_F(CKeyboardTest, EnterWithTheDefaultButtonDisabledGivesIdOk) {
  m_dlg->GetDlgItem(IDOK)->EnableWindow(FALSE);
  QTest::keyClick(Focus(IDC_NAME), Qt::Key_Return);
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), IDOK);  // the command still reaches OnOK
}

TEST_F(CKeyboardTest, CloseBoxAndAltF4EndWithIdCancelThroughTheSystemCommand) {
  m_window->close();
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), IDCANCEL);
  EXPECT_EQ(m_dlg->m_sysCommands, std::vector<UINT>{SC_CLOSE});

  ReopenForm();
  QTest::keyClick(Focus(IDC_NAME), Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), IDCANCEL);
  EXPECT_EQ(m_dlg->m_sysCommands, std::vector<UINT>{SC_CLOSE});
}

TEST_F(CKeyboardTest, TabFollowsTheTemplateOrderOfEnabledTabStops) {
  // Other has no tab stop, the note is disabled, labels take no focus.
  const int forward[] = {IDC_DIGITS, IDC_LINES, IDC_APPLY, IDOK, IDCANCEL, IDC_QUIET, IDC_FILTERED, IDC_NAME};
  Focus(IDC_NAME);
  for (const int nExpected : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusId(), nExpected);
  }
  const int backward[] = {IDC_FILTERED, IDC_QUIET, IDCANCEL, IDOK, IDC_APPLY};
  for (const int nExpected : backward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusId(), nExpected);
  }
}

TEST_F(CKeyboardTest, ReachingAnEditByTabOrMnemonicSelectsItsWholeTextSoTypingReplacesIt) {
  m_dlg->GetDlgItem(IDC_DIGITS)->SetWindowText("123");
  m_dlg->GetDlgItem(IDC_NAME)->SetWindowText("old");
  QTest::keyClick(Focus(IDC_NAME), Qt::Key_Tab);
  ASSERT_EQ(FocusId(), IDC_DIGITS);
  QTest::keyClicks(QApplication::focusWidget(), "45");
  CString text;
  m_dlg->GetDlgItem(IDC_DIGITS)->GetWindowText(text);
  EXPECT_EQ(text, "45");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(FocusId(), IDC_NAME);
  QTest::keyClicks(QApplication::focusWidget(), "new");
  m_dlg->GetDlgItem(IDC_NAME)->GetWindowText(text);
  EXPECT_EQ(text, "new");
}

TEST_F(CKeyboardTest, SetFocusFromTheProgramKeepsTheSelectionAsItWas) {
  m_dlg->GetDlgItem(IDC_NAME)->SetWindowText("old");
  Focus(IDC_LINES);
  Focus(IDC_NAME);
  auto* field = dynamic_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->hasSelectedText());
}

struct MnemonicCase {
  int nFocusId;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int nFocusAfter;
  int nApplied;
  int nOther;
};

TEST_F(CKeyboardTest, LabelMnemonicsMoveToTheNextControlAndButtonMnemonicsPress) {
  const MnemonicCase cases[] = {
      {IDC_LINES, Qt::Key_N, Qt::AltModifier, IDC_NAME, 0, 0},
      {IDC_NAME, Qt::Key_D, Qt::AltModifier, IDC_DIGITS, 0, 0},
      {IDC_NAME, Qt::Key_A, Qt::AltModifier, IDC_NAME, 1, 0},    // Apply is pressed, the focus stays
      {IDC_NAME, Qt::Key_T, Qt::AltModifier, IDC_NAME, 0, 1},    // a button without a tab stop too
      {IDC_NAME, Qt::Key_Q, Qt::AltModifier, IDC_NAME, 0, 0},    // the quiet label is disabled
      {IDC_NAME, Qt::Key_Z, Qt::AltModifier, IDC_NAME, 0, 0},    // no such mnemonic
      {IDC_NAME, Qt::Key_L, Qt::AltModifier, IDC_NAME, 0, 0},    // "&L" of an SS_NOPREFIX label is no mnemonic
      {IDOK, Qt::Key_A, Qt::NoModifier, IDOK, 1, 0},             // a plain letter on a button
      {IDOK, Qt::Key_D, Qt::NoModifier, IDC_DIGITS, 0, 0},
      {IDC_NAME, Qt::Key_A, Qt::NoModifier, IDC_NAME, 0, 0},     // a plain letter in an edit is typed
  };
  for (const MnemonicCase& test : cases) {
    SCOPED_TRACE(testing::Message() << "focus " << test.nFocusId << " key " << test.key);
    ReopenForm();
    QTest::keyClick(Focus(test.nFocusId), test.key, test.modifiers);
    EXPECT_EQ(FocusId(), test.nFocusAfter);
    EXPECT_EQ(m_dlg->m_nApplied, test.nApplied);
    EXPECT_EQ(m_dlg->m_nOther, test.nOther);
  }
  CString typed;
  m_dlg->GetDlgItem(IDC_NAME)->GetWindowText(typed);
  EXPECT_EQ(typed, "a");
}

TEST_F(CKeyboardTest, AltLetterWithoutAMnemonicTypesNothing) {
  QTest::keyClick(Focus(IDC_NAME), Qt::Key_Z, Qt::AltModifier);
  CString text;
  m_dlg->GetDlgItem(IDC_NAME)->GetWindowText(text);
  EXPECT_EQ(text, "");
}

TEST_F(CKeyboardTest, ArrowKeysMoveBetweenTheButtonsOfAGroup) {
  // Apply, Other, (the disabled note), OK and Cancel form one group.
  QTest::keyClick(Focus(IDC_APPLY), Qt::Key_Down);
  EXPECT_EQ(FocusId(), IDC_OTHER);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(FocusId(), IDOK);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(FocusId(), IDCANCEL);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(FocusId(), IDC_APPLY);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(FocusId(), IDCANCEL);
}

class CInitialFocusTest : public CFormTest {
protected:
  CInitialFocusTest() {
    m_prepare = [](CFormDlg& dlg) {
      dlg.m_bInitResult = FALSE;
      dlg.m_onInit = [](CFormDlg& form) { form.GetDlgItem(IDC_QUIET)->SetFocus(); };
    };
  }
};

TEST_F(CKeyboardTest, OnInitDialogReturningTrueFocusesTheFirstTabStop) {
  EXPECT_EQ(FocusId(), IDC_NAME);
}

TEST_F(CInitialFocusTest, OnInitDialogReturningFalseKeepsTheFocusItSet) {
  EXPECT_EQ(FocusId(), IDC_QUIET);
}

TEST_F(CKeyboardTest, F1ReachesTheApplicationsHelpThroughItsMessageMap) {
  QTest::keyClick(Focus(IDC_LINES), Qt::Key_F1);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], TEST_HELP_TEXT);
  EXPECT_TRUE(m_window->isVisible());
}

constexpr ACCEL FORM_ACCELERATORS[] = {
    {FCONTROL | FNOTINEDIT, 'Z', IDC_OTHER},
    {0, VK_F2, IDC_APPLY},
};

TEST_F(CKeyboardTest, AcceleratorsSendTheirCommandsExceptEditOnlyOnesInAField) {
  m_dlg->SetAccelerators(FORM_ACCELERATORS);
  struct Case {
    int nFocusId;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int nOther, nApplied;
  };
  const Case cases[] = {
      {IDC_LINES, Qt::Key_Z, Qt::ControlModifier, 1, 0},
      {IDC_APPLY, Qt::Key_Z, Qt::ControlModifier, 1, 0},
      {IDC_NAME, Qt::Key_Z, Qt::ControlModifier, 0, 0},  // the field keeps it
      {IDC_NAME, Qt::Key_F2, Qt::NoModifier, 0, 1},
      {IDC_LINES, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "focus " << test.nFocusId << " key " << test.key);
    m_dlg->m_nOther = 0;
    m_dlg->m_nApplied = 0;
    QTest::keyClick(Focus(test.nFocusId), test.key, test.modifiers);
    EXPECT_EQ(m_dlg->m_nOther, test.nOther);
    EXPECT_EQ(m_dlg->m_nApplied, test.nApplied);
    EXPECT_TRUE(m_window->isVisible());
  }
}

}  // namespace
