// Edit controls on a real window: digits-only typing, characters through
// WM_CHAR with Default, the field's own Ctrl+A, Ctrl+Z and Ctrl+Y before any
// filter, EM_GETSEL, and disabled fields and labels.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "platform/core/messages.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

using CEditTest = CFormTest;

TEST_F(CEditTest, DigitsOnlyFieldDropsTypedNonDigitsButNotPastedText) {
  QWidget* digits = Focus(IDC_DIGITS);
  QTest::keyClicks(digits, "a1-b2 .3");
  EXPECT_EQ(ControlText(*m_dlg, IDC_DIGITS), "123");
  QTest::keyClick(digits, Qt::Key_Backspace);
  EXPECT_EQ(ControlText(*m_dlg, IDC_DIGITS), "12");

  QGuiApplication::clipboard()->setText("x9");
  QTest::keyClick(digits, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ControlText(*m_dlg, IDC_DIGITS), "12x9");
}

TEST_F(CEditTest, CharactersReachTheClassAsWmCharAndDefaultTypesThem) {
  QGuiApplication::clipboard()->setText("pasted");
  QWidget* field = Focus(IDC_FILTERED);
  QTest::keyClicks(field, "abc");
  QTest::keyClick(field, Qt::Key_Left);    // no character
  QTest::keyClick(field, Qt::Key_Delete);  // no character; takes the c
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);  // select all, the field's own: no character
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);  // dropped by the class: no paste
  QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);  // undo, the field's own: no character
  const std::vector<UINT> expected = {'a', 'b', 'c', 8, 3, 22, 24};
  EXPECT_EQ(m_dlg->m_filteredEdit.m_chars, expected);
  // Ctrl+X cut the selected "a", Ctrl+Z brought it back; Ctrl+V pasted nothing.
  EXPECT_EQ(ControlText(*m_dlg, IDC_FILTERED), "a");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "a");
}

TEST_F(CEditTest, EmGetSelGivesTheSelectionStartAndEnd) {
  CWnd* name = m_dlg->GetDlgItem(IDC_NAME);
  name->SetWindowText("hello");
  auto* field = dynamic_cast<QLineEdit*>(Focus(IDC_NAME));
  ASSERT_NE(field, nullptr);
  struct Case {
    int start, length;
    DWORD expectedStart, expectedEnd;
  };
  const Case cases[] = {
      {0, 0, 0, 0}, {3, 0, 3, 3}, {1, 3, 1, 4}, {4, -3, 1, 4},  // made backwards, the lower end first
      {0, 5, 0, 5},
  };
  for (const Case& test : cases) {
    if (test.length == 0) {
      field->setCursorPosition(test.start);
    } else {
      field->setSelection(test.start, test.length);
    }
    DWORD start = 99, end = 99;
    const LRESULT result = name->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, test.expectedStart) << test.start << "+" << test.length;
    EXPECT_EQ(end, test.expectedEnd) << test.start << "+" << test.length;
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(result)), test.expectedStart);
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(result)), test.expectedEnd);
  }
  // The class sees the selection as it was before the character went in.
  m_dlg->GetDlgItem(IDC_FILTERED)->SetWindowText("12");
  QWidget* filtered = Focus(IDC_FILTERED);
  QTest::keyClick(filtered, Qt::Key_End);
  QTest::keyClick(filtered, Qt::Key_3);
  EXPECT_EQ(m_dlg->m_filteredEdit.m_selectionStarts, std::vector<DWORD>{2});
}

TEST_F(CEditTest, ProgramTextDoesNotPassWmChar) {
  m_dlg->m_filteredEdit.SetWindowText("a\x16z");
  EXPECT_EQ(ControlText(*m_dlg, IDC_FILTERED), "a\x16z");
  EXPECT_TRUE(m_dlg->m_filteredEdit.m_chars.empty());
}

QImage Snapshot(QWidget* widget) { return widget->grab().toImage(); }

TEST_F(CEditTest, DisabledLabelsAndFieldsKeepTheirTextAndLookDisabled) {
  m_dlg->GetDlgItem(IDC_NAME)->SetWindowText("kept");
  Focus(IDC_LINES);  // so that no focus frame comes or goes with the state
  for (const int nID : {IDC_NAME_LABEL, IDC_NAME}) {
    SCOPED_TRACE(nID);
    CWnd* control = m_dlg->GetDlgItem(nID);
    QWidget* widget = AfxGetWidget(control);
    const CString before = ControlText(*m_dlg, nID);
    const QImage enabledLook = Snapshot(widget);
    EXPECT_EQ(control->EnableWindow(FALSE), FALSE);  // it was enabled
    EXPECT_FALSE(control->IsWindowEnabled());
    EXPECT_EQ(ControlText(*m_dlg, nID), before);
    EXPECT_NE(Snapshot(widget), enabledLook);
    EXPECT_EQ(control->EnableWindow(TRUE), TRUE);  // it was disabled
    EXPECT_EQ(Snapshot(widget), enabledLook);
  }
}

constexpr ACCEL UNDO_ACCELERATOR[] = {{FCONTROL | FNOTINEDIT, 'Z', IDC_OTHER}};

// The class drops every control character but backspace, as the signed offset fields do.
TEST_F(CEditTest, CtrlACtrlZAndCtrlYActBeforeTheClassFiltersAndNeverReachTheDialog) {
  m_dlg->SetAccelerators(UNDO_ACCELERATOR);
  m_dlg->m_filteredEdit.m_dropped.clear();
  for (UINT code = 1; code < 0x20; ++code) {
    if (code != 8) m_dlg->m_filteredEdit.m_dropped.push_back(code);
  }
  QWidget* field = Focus(IDC_FILTERED);
  QTest::keyClicks(field, "12");
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, "3");
  EXPECT_EQ(ControlText(*m_dlg, IDC_FILTERED), "3") << "Ctrl+A selected the whole text";
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ControlText(*m_dlg, IDC_FILTERED), "12");
  QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(ControlText(*m_dlg, IDC_FILTERED), "3");
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ControlText(*m_dlg, IDC_FILTERED), "3");
  EXPECT_EQ(m_dlg->m_filteredEdit.m_chars, (std::vector<UINT>{'1', '2', '3'}));
  EXPECT_EQ(m_dlg->m_nOther, 0) << "Ctrl+Z reached the dialog's accelerator";

  QTest::keyClick(Focus(IDC_DIGITS), Qt::Key_9);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ControlText(*m_dlg, IDC_DIGITS), "") << "a digits-only field undoes too";
  EXPECT_EQ(m_dlg->m_nOther, 0);
}

TEST_F(CEditTest, CtrlASelectsTheWholeTextOfAReadOnlyMultiLineField) {
  CWnd* note = m_dlg->GetDlgItem(IDC_NOTE);
  note->EnableWindow(TRUE);
  QWidget* field = Focus(IDC_NOTE);
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  DWORD start = 99, end = 99;
  note->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 6u);  // "a note"
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ControlText(*m_dlg, IDC_NOTE), "a note");
}

}  // namespace
