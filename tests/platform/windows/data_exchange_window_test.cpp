// The binding of control objects: DDX_Control attaches them, GetDlgItem gives
// them back, and an object and its window may go in either order.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "platform/core/messages.h"
#include "test_dialogs.h"

namespace {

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
  EXPECT_EQ(ControlText(*m_dlg, IDC_QUIET), "ok");
  EXPECT_NE(m_dlg->GetDlgItem(IDC_QUIET), nullptr);
}

}  // namespace
