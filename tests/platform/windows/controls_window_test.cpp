// The controls on a real window: the list box's messages and notifications,
// digits-only typing, characters through WM_CHAR with Default, EM_GETSEL,
// disabled controls, and the binding of control objects.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "platform/core/messages.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

using CListBoxTest = CFormTest;

LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }

TEST_F(CListBoxTest, AddsInOrderAndAnswersTheCountAndTheSelection) {
  CListBox& list = m_dlg->m_linesList;
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), 0);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), LB_ERR);
  const char* lines[] = {"zebra", "apple", "mango"};  // kept in the order added, not sorted
  for (int i = 0; i < 3; ++i) EXPECT_EQ(list.SendMessage(LB_ADDSTRING, 0, Text(lines[i])), i);
  auto* view = dynamic_cast<QAbstractItemView*>(AfxGetWidget(&list));
  ASSERT_NE(view, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view->model()->index(i, 0).data().toString(), lines[i]);
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), 3);

  struct Case {
    WPARAM index;
    LRESULT result;
    LRESULT selected;
  };
  const Case cases[] = {
      {1, 1, 1},
      {2, 2, 2},
      {3, LB_ERR, LB_ERR},                            // past the end clears the selection
      {0, 0, 0},
      {static_cast<WPARAM>(-1), LB_ERR, LB_ERR},      // -1 clears it
  };
  for (const Case& test : cases) {
    EXPECT_EQ(list.SendMessage(LB_SETCURSEL, test.index), test.result) << static_cast<int>(test.index);
    EXPECT_EQ(list.SendMessage(LB_GETCURSEL), test.selected) << static_cast<int>(test.index);
  }
  list.SendMessage(LB_SETCURSEL, 1);
  EXPECT_EQ(list.SendMessage(LB_RESETCONTENT), 0);
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), 0);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(m_dlg->m_nSelChanges, 0) << "the program's changes raised notifications";
}

TEST_F(CListBoxTest, OnlyTheUsersChangesRaiseLbnSelchange) {
  CListBox& list = m_dlg->m_linesList;
  for (const char* line : {"one", "two", "three"}) list.SendMessage(LB_ADDSTRING, 0, Text(line));
  auto* view = dynamic_cast<QAbstractItemView*>(AfxGetWidget(&list));
  ASSERT_NE(view, nullptr);

  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
  EXPECT_EQ(m_dlg->m_nSelChanges, 1);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 1);

  list.SendMessage(LB_SETCURSEL, 2);
  EXPECT_EQ(m_dlg->m_nSelChanges, 1);

  QTest::keyClick(view, Qt::Key_Up);
  EXPECT_EQ(m_dlg->m_nSelChanges, 2);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 1);

  // A click below the last line changes nothing.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 2));
  EXPECT_EQ(m_dlg->m_nSelChanges, 2);
  EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 1);
}

TEST_F(CListBoxTest, HomeOrDownWithNoSelectionSelectsTheFirstLine) {
  CListBox& list = m_dlg->m_linesList;
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down}) {
    list.SendMessage(LB_RESETCONTENT);
    for (const char* line : {"one", "two"}) list.SendMessage(LB_ADDSTRING, 0, Text(line));
    QTest::keyClick(Focus(IDC_LINES), key);
    EXPECT_EQ(list.SendMessage(LB_GETCURSEL), 0) << key;
  }
  EXPECT_EQ(m_dlg->m_nSelChanges, 2);
}

CString TextOf(CDialog& dialog, int nID) {
  CString text;
  dialog.GetDlgItem(nID)->GetWindowText(text);
  return text;
}

using CEditTest = CFormTest;

TEST_F(CEditTest, DigitsOnlyFieldDropsTypedNonDigitsButNotPastedText) {
  QWidget* digits = Focus(IDC_DIGITS);
  QTest::keyClicks(digits, "a1-b2 .3");
  EXPECT_EQ(TextOf(*m_dlg, IDC_DIGITS), "123");
  QTest::keyClick(digits, Qt::Key_Backspace);
  EXPECT_EQ(TextOf(*m_dlg, IDC_DIGITS), "12");

  QGuiApplication::clipboard()->setText("x9");
  QTest::keyClick(digits, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(TextOf(*m_dlg, IDC_DIGITS), "12x9");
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
  EXPECT_EQ(TextOf(*m_dlg, IDC_FILTERED), "a");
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
  EXPECT_EQ(TextOf(*m_dlg, IDC_FILTERED), "a\x16z");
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
    const CString before = TextOf(*m_dlg, nID);
    const QImage enabledLook = Snapshot(widget);
    EXPECT_EQ(control->EnableWindow(FALSE), FALSE);  // it was enabled
    EXPECT_FALSE(control->IsWindowEnabled());
    EXPECT_EQ(TextOf(*m_dlg, nID), before);
    EXPECT_NE(Snapshot(widget), enabledLook);
    EXPECT_EQ(control->EnableWindow(TRUE), TRUE);  // it was disabled
    EXPECT_EQ(Snapshot(widget), enabledLook);
  }
}

TEST_F(CEditTest, AOneLineLabelGrowsToShowItsWholeTextWhereItStands) {
  QWidget* label = ControlWidget(*m_dlg, IDC_NAME_LABEL);
  const QRect before = label->geometry();
  m_dlg->GetDlgItem(IDC_NAME_LABEL)->SetWindowText("&Name of the thing under test:");
  const int textWidth = QFontMetrics(label->font()).size(Qt::TextShowMnemonic, "&Name of the thing under test:").width();
  EXPECT_GE(label->width(), textWidth);
  EXPECT_EQ(label->pos(), before.topLeft());
  EXPECT_EQ(label->height(), before.height());
  m_dlg->GetDlgItem(IDC_NAME_LABEL)->SetWindowText("&N:");
  EXPECT_EQ(label->geometry(), before) << "never narrower than its template";
}

using CBindingTest = CFormTest;

TEST_F(CBindingTest, DdxControlAttachesDerivedObjectsAndGetDlgItemGivesThem) {
  EXPECT_EQ(m_dlg->GetDlgItem(IDC_FILTERED), &m_dlg->m_filteredEdit);
  EXPECT_EQ(m_dlg->GetDlgItem(IDC_LINES), &m_dlg->m_linesList);
  EXPECT_EQ(m_dlg->m_filteredEdit.GetDlgCtrlID(), IDC_FILTERED);
  // An unbound control gets a window object of the layer's, the same each time.
  CWnd* name = m_dlg->GetDlgItem(IDC_NAME);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(m_dlg->GetDlgItem(IDC_NAME), name);
  EXPECT_EQ(name->GetDlgCtrlID(), IDC_NAME);
  EXPECT_EQ(m_dlg->GetDlgItem(9999), nullptr);
  CString caption;
  m_dlg->GetWindowText(caption);
  EXPECT_EQ(caption, "Form Test");
}

TEST_F(CBindingTest, ControlObjectsAreDetachedWhenTheWindowGoes) {
  EXPECT_TRUE(m_dlg->m_filteredEdit.IsAttached());
  m_dlg->EndDialog(IDOK);
  EXPECT_TRUE(m_dlg->m_filteredEdit.IsAttached());  // ending hides; the window still stands
  m_dlg.reset();  // takes the window and every control with it
  QTest::qWait(1);

  // A dialog run modally has no window once DoModal returns.
  CFormDlg modal;
  QTimer::singleShot(0, [&] {
    if (WaitForActiveWindow("Form Test") != nullptr) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(modal.DoModal(), IDCANCEL);
  EXPECT_FALSE(modal.IsAttached());
  EXPECT_FALSE(modal.m_filteredEdit.IsAttached());
  CString text = "unchanged";
  modal.m_filteredEdit.GetWindowText(text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(modal.m_filteredEdit.SendMessage(EM_GETSEL), 0);
}

// A control object that dies before its window: the window carries on with the layer's own object.
TEST_F(CBindingTest, AControlObjectGoneBeforeItsWindowIsNeverCalled) {
  {
    CRecordingEdit shortLived;
    CDataExchange exchange{m_dlg.get()};
    DDX_Control(&exchange, IDC_QUIET, shortLived);
    EXPECT_EQ(m_dlg->GetDlgItem(IDC_QUIET), &shortLived);
  }
  QTest::keyClicks(Focus(IDC_QUIET), "ok");
  EXPECT_EQ(TextOf(*m_dlg, IDC_QUIET), "ok");
  EXPECT_NE(m_dlg->GetDlgItem(IDC_QUIET), nullptr);
}

}  // namespace
