// Message dispatch on a real window: errors that leave a handler are reported
// and survived, Default hands the message on, and commands the dialog leaves
// go to the application.

#include <QApplication>
#include <QTest>

#include "platform/core/messages.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

using CDispatchTest = CFormTest;

struct FailureCase {
  ApplyAction action;
  const char* message;
};

TEST_F(CDispatchTest, AnErrorLeavingAHandlerIsReportedWithItsOwnTextAndTheDialogRunsOn) {
  const FailureCase cases[] = {
      {ApplyAction::ThrowFileException, "A hardware input/output error occurred on the file: picture.001."},
      {ApplyAction::ThrowMemoryException, "Out of memory."},
      {ApplyAction::ThrowStdException, "the handler gave up"},
      {ApplyAction::ThrowInt, "An unexpected error occurred."},
  };
  QWidget* apply = ControlWidget(*m_dlg, IDC_APPLY);
  ASSERT_NE(apply, nullptr);
  int nClicks = 0;
  for (const FailureCase& test : cases) {
    SCOPED_TRACE(test.message);
    m_messages.clear();
    m_dlg->m_applyAction = test.action;
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(m_dlg->m_nApplied, ++nClicks);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], test.message);
    EXPECT_EQ(m_messageTypes[0], MB_OK);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(AfxGetDialogResult(*m_dlg), std::nullopt);
  }
  // And it still answers the user afterwards.
  m_dlg->m_applyAction = ApplyAction::Count;
  QTest::keyClick(Focus(IDC_NAME), Qt::Key_Return);
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), IDOK);
}

TEST_F(CDispatchTest, AnErrorInsideANestedSendMessageIsReportedThereAndTheOuterHandlerGoesOn) {
  m_dlg->m_applyAction = ApplyAction::ThrowStdException;
  const LRESULT result = m_dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_APPLY, BN_CLICKED), 0);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m_messages, std::vector<std::string>{"the handler gave up"});
  EXPECT_EQ(m_dlg->m_nApplied, 1);
}

TEST_F(CDispatchTest, AnErrorWhilePaintingIsReportedOncePaintingIsDone) {
  m_dlg->m_onPaint = [](CFormDlg&) { throw std::runtime_error("paint failed"); };
  m_window->repaint();
  EXPECT_TRUE(m_messages.empty()) << "a box opened in the middle of a paint";
  m_dlg->m_onPaint = nullptr;
  EXPECT_TRUE(QTest::qWaitFor([&] { return !m_messages.empty(); }));
  EXPECT_EQ(m_messages, std::vector<std::string>{"paint failed"});
}

TEST_F(CDispatchTest, APostedMessageArrivesOnceTheLoopRunsAndNotAfterTheWindowIsGone) {
  EXPECT_TRUE(m_dlg->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_APPLY, BN_CLICKED)));
  EXPECT_EQ(m_dlg->m_nApplied, 0) << "posting sends nothing at once";
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_dlg->m_nApplied == 1; }));

  EXPECT_TRUE(m_dlg->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_APPLY, BN_CLICKED)));
  m_dlg->DestroyWindow();
  QTest::qWait(20);
  EXPECT_EQ(m_dlg->m_nApplied, 1);
  CWnd unattached;
  EXPECT_FALSE(unattached.PostMessage(WM_COMMAND));
}

TEST_F(CDispatchTest, CommandsTheDialogLeavesGoToTheApplication) {
  m_dlg->SendMessage(WM_COMMAND, ID_HELP, 0);
  ASSERT_EQ(m_messages.size(), 1u);
  EXPECT_EQ(m_messages[0], TEST_HELP_TEXT);
  EXPECT_NE(m_messageTypes[0], MB_OK) << "the help is an information box";
  // A command that nobody takes does nothing at all.
  m_dlg->SendMessage(WM_COMMAND, 4321, 0);
  EXPECT_EQ(m_messages.size(), 1u);
}

TEST_F(CDispatchTest, DefaultCarriesOutTheWindowSystemsOwnSystemCommands) {
  m_dlg->SendMessage(WM_SYSCOMMAND, IDM_TEST_ITEM, 0);  // the class handles it without Default
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), std::nullopt);
  m_dlg->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return m_dlg->IsIconic(); })) << "not minimized";
  m_window->showNormal();
  m_dlg->SendMessage(WM_SYSCOMMAND, SC_CLOSE | 0x0002, 0);  // the low four bits are the system's
  EXPECT_EQ(AfxGetDialogResult(*m_dlg), IDCANCEL);
  const std::vector<UINT> expected = {IDM_TEST_ITEM, SC_MINIMIZE, SC_CLOSE | 0x0002};
  EXPECT_EQ(m_dlg->m_sysCommands, expected);
}

}  // namespace
