// The main dialog on the Win32 window layer, as Windows itself runs it: each
// validation step's message and the field that gets the keyboard, through
// the system's dialog, its edit controls and its dialog manager's focus.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/core/messages.h"
#include "platform/windows/event_pump.h"
#include "platform/windows/controls.h"
#include "platform/windows/win_app.h"
#include "platform/win32/wnd_peer.h"
#include "model/repetition_loop.h"
#include "tests/support/saved_texts.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/win32/native_input.h"
#include "ui/dialog_rules.h"
#include "ui/quorvel_dlg.h"
#include "ui/repeat_progress.h"
#include "ui/repeat_progress_dlg.h"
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

  // The main dialog, shown and with the keyboard, on a picture with its fill selected.
  void OpenAndSelectFill(CQuorvelDlg& dlg, const std::string& path) {
    testApp.m_pMainWnd = &dlg;
    ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
    PumpUntilFocused();
    ASSERT_NE(CWnd::GetFocus(), nullptr) << "the dialog never got the keyboard";
    dlg.OpenPicture(path);
    // The fill, as a click on its line selects it.
    dlg.GetDlgItem(IDC_COMMAND_LIST)->SendMessage(LB_SETCURSEL, 1);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMAND_LIST, LBN_SELCHANGE), 0);
  }
  static void SetFields(CQuorvelDlg& dlg, const RepeatFieldTexts& fields) {
    for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) {
      dlg.GetDlgItem(REPEAT_FIELD_CONTROL_IDS[i])->SetWindowText(fields[i].c_str());
    }
  }
  static std::string TextOf(const CWnd* pWnd) {
    CString text;
    pWnd->GetWindowText(text);
    return std::string(text);
  }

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
  ASSERT_NO_FATAL_FAILURE(OpenAndSelectFill(dlg, path));
  for (const ValidationCase& test : cases) {
    SCOPED_TRACE(test.message);
    m_messages.clear();
    SetFields(dlg, test.fields);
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

// A request long enough for the progress window at its usual delay, stopped
// at its first report by each of the ways a user stops it.
TEST_F(CRepeatValidationWin32Test, CancelInTheProgressWindowKeepsTheCopiesMadeSoFar) {
  enum class Way { Button, Escape, CloseBox };
  const struct {
    Way way;
    const char* name;
  } ways[] = {{Way::Button, "Cancel button"}, {Way::Escape, "Escape"}, {Way::CloseBox, "close box"}};
  for (const auto& test : ways) {
    SCOPED_TRACE(test.name);
    m_messages.clear();
    const CTempFolder folder;
    const std::string path = folder.Write("picture.001", COLOUR_FILL_END);
    CQuorvelDlg dlg;
    ASSERT_NO_FATAL_FAILURE(OpenAndSelectFill(dlg, path));
    int nUpdates = 0;
    bool bShown = false;
    std::string title;
    std::string progressText;
    SetRepeatProgressObserver([&](CRepeatProgressDlg& progress) {
      if (progress.GetPhase() != RequestPhase::Copies) return;
      ++nUpdates;
      title = TextOf(&progress);
      progressText = TextOf(progress.GetDlgItem(IDC_PROGRESS_TEXT));
      bShown = native_input::IsShown(CWndPeer::WindowOf(&progress));
      if (test.way == Way::Button) native_input::ClickButton(CWndPeer::WindowOf(progress.GetDlgItem(IDCANCEL)));
      if (test.way == Way::Escape) native_input::PostEscape(CWndPeer::WindowOf(CWnd::GetFocus()));
      if (test.way == Way::CloseBox) native_input::PostCloseBox(CWndPeer::WindowOf(&progress));
      AfxPumpWaitingMessages();
    });
    // Far more copies than half a second makes; Cancel ends them long before.
    SetFields(dlg, {"128", "0", "0", "159", "0", "167", "50000000"});
    dlg.GetDlgItem(IDC_REPEAT)->SetFocus();
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REPEAT, BN_CLICKED), 0);
    SetRepeatProgressObserver(nullptr);
    AfxPumpWaitingMessages();

    EXPECT_EQ(nUpdates, 1) << "the copies went on after Cancel";
    EXPECT_EQ(title, "Repeating");
    EXPECT_TRUE(bShown) << "the progress window was never shown";
    EXPECT_NE(progressText.find(" copies made so far. The picture is "), std::string::npos) << progressText;
    const std::size_t nBytes = ReadFileBytes(path).size();
    ASSERT_GT(nBytes, COLOUR_FILL_END.size());
    const std::size_t nCopies = (nBytes - COLOUR_FILL_END.size()) / 3;
    EXPECT_EQ(nBytes, COLOUR_FILL_END.size() + 3 * nCopies);
    EXPECT_EQ(nCopies % CRepetitionProgress::REPORT_INTERVAL, 0u) << nCopies;
    EXPECT_LT(nCopies, 50000000u);
    EXPECT_EQ(TextOf(dlg.GetDlgItem(IDC_INFORMATION)), "The repetition was cancelled. " + std::to_string(nCopies) +
                                                           " repetitions of the operation were created." + SAVED);
    // Only the warning that a picture this large no longer fits in a game.
    ASSERT_EQ(m_messages.size(), 1u) << m_messages.back();
    EXPECT_EQ(m_messages[0].rfind("The picture is now ", 0), 0u) << m_messages[0];
    EXPECT_NE(m_messages[0].find(" bytes long. An AGI game can hold a picture of at most 65,535 bytes"), std::string::npos)
        << m_messages[0];
    dlg.DestroyWindow();
    testApp.m_pMainWnd = nullptr;
  }
}

// The main dialog has neither a sizing border nor minimize or maximize boxes,
// so its system menu offers only Move, Close and the About item.
TEST_F(CRepeatValidationWin32Test, SystemMenuOfTheMainDialogOffersNoSizeOrStateCommands) {
  constexpr unsigned SIZE = 0xF000, MINIMIZE = 0xF020, MAXIMIZE = 0xF030, RESTORE = 0xF120, MOVE = 0xF010;
  CQuorvelDlg dlg;
  testApp.m_pMainWnd = &dlg;
  ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
  PumpUntilFocused();
  const std::vector<unsigned> ids = native_input::SystemMenuCommands(CWndPeer::WindowOf(&dlg));
  const auto has = [&](unsigned id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
  for (const unsigned id : {SIZE, MINIMIZE, MAXIMIZE, RESTORE}) EXPECT_FALSE(has(id)) << std::hex << id;
  for (const unsigned id : {MOVE, static_cast<unsigned>(SC_CLOSE), IDM_ABOUTBOX}) EXPECT_TRUE(has(id)) << std::hex << id;
  dlg.DestroyWindow();
  testApp.m_pMainWnd = nullptr;
}

}  // namespace
