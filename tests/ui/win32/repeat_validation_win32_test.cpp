// The main dialog on the Win32 window layer, as Windows itself runs it: each
// validation step's message and the field that gets the keyboard, through
// the system's dialog, its edit controls and its dialog manager's focus.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/core/messages.h"
#include "platform/windows/event_pump.h"
#include "platform/windows/controls.h"
#include "platform/windows/win_app.h"
#include "tests/support/temp_folder.h"
#include "ui/dialog_rules.h"
#include "ui/quorvel_dlg.h"
#include "ui/resources/application_resources.h"
#include "ui/resources/resource_ids.h"

namespace {

CWinApp testApp("Quorvel");

// The window manager hands the new window the keyboard in its own time.
void PumpUntilFocused() {
  for (int i = 0; i < 100 && CWnd::GetFocus() == nullptr; ++i) {
    AfxPumpWaitingMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  AfxPumpWaitingMessages();
}

const Bytes COLOUR_FILL_END = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF};

struct ValidationCase {
  RepeatFieldTexts fields;
  const char* message;
  int nFocusId;
};

class CRepeatValidationWin32Test : public ::testing::Test {
protected:
  void SetUp() override {
    AfxSetResources(&QUORVEL_RESOURCES);
    m_previous = AfxSetMessageBoxPresenter([this](const std::string& text, UINT) {
      m_messages.push_back(text);
      return IDOK;
    });
  }
  void TearDown() override { AfxSetMessageBoxPresenter(m_previous); }

  std::vector<std::string> m_messages;
  MessageBoxPresenter m_previous;
};

TEST_F(CRepeatValidationWin32Test, FirstFaultyFieldIsReportedAndGetsTheFocusWithNothingChanged) {
  const ValidationCase cases[] = {
      {{"", "", "", "", "", "", ""}, "An x offset must be entered", IDC_X_OFFSET},
      {{"160", "0", "0", "159", "0", "167", "1"}, "The x offset must be between -159 and 159", IDC_X_OFFSET},
      {{"1", "", "0", "159", "0", "167", "1"}, "A y offset must be entered", IDC_Y_OFFSET},
      {{"1", "-168", "0", "159", "0", "167", "1"}, "The y offset must be between -167 and 167", IDC_Y_OFFSET},
      {{"0", "0", "0", "159", "0", "167", "1"}, "The x and y offsets cannot both be zero", IDC_X_OFFSET},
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
  const CTempFolder folder;
  const std::string path = folder.Write("picture.001", COLOUR_FILL_END);
  CQuorvelDlg dlg;
  testApp.m_pMainWnd = &dlg;
  ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
  PumpUntilFocused();
  ASSERT_NE(CWnd::GetFocus(), nullptr) << "the dialog never got the keyboard";
  dlg.OpenPicture(path);
  // The fill, as a click on its line selects it.
  dlg.GetDlgItem(IDC_COMMAND_LIST)->SendMessage(LB_SETCURSEL, 1);
  dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMAND_LIST, LBN_SELCHANGE), 0);
  for (const ValidationCase& test : cases) {
    SCOPED_TRACE(test.message);
    m_messages.clear();
    for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) {
      dlg.GetDlgItem(REPEAT_FIELD_CONTROL_IDS[i])->SetWindowText(test.fields[i].c_str());
    }
    dlg.GetDlgItem(IDC_REPEAT)->SetFocus();
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REPEAT, BN_CLICKED), 0);
    AfxPumpWaitingMessages();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], test.message);
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), test.nFocusId);
    EXPECT_EQ(ReadFileBytes(path), COLOUR_FILL_END);
  }
  dlg.DestroyWindow();
  testApp.m_pMainWnd = nullptr;
}

}  // namespace
