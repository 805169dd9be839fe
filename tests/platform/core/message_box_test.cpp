#include <gtest/gtest.h>

#include "platform/core/message_box.h"
#include "tests/support/message_box_recorder.h"

namespace {

TEST(MessageBox, InstalledPresenterGetsTheTextAndGivesTheAnswer) {
  std::vector<std::pair<std::string, UINT>> shown;
  MessageBoxPresenter previous = AfxSetMessageBoxPresenter([&](const std::string& text, UINT nType) {
    shown.emplace_back(text, nType);
    return IDCANCEL;
  });
  EXPECT_EQ(AfxMessageBox("Unable to open file for writing"), IDCANCEL);
  EXPECT_EQ(AfxMessageBox("second", 0x30), IDCANCEL);
  EXPECT_EQ(AfxMessageBox(nullptr), IDCANCEL);
  const std::vector<std::pair<std::string, UINT>> expected = {
      {"Unable to open file for writing", MB_OK}, {"second", 0x30}, {"", MB_OK}};
  EXPECT_EQ(shown, expected);
  AfxSetMessageBoxPresenter(std::move(previous));
}

TEST(MessageBox, WithoutPresenterTheTextGoesToStandardError) {
  MessageBoxPresenter previous = AfxSetMessageBoxPresenter({});
  ::testing::internal::CaptureStderr();
  const int nResult = AfxMessageBox("Nothing to show it");
  const std::string printed = ::testing::internal::GetCapturedStderr();
  AfxSetMessageBoxPresenter(std::move(previous));
  EXPECT_EQ(nResult, IDOK);
  EXPECT_EQ(printed, "Nothing to show it\n");
}

TEST(MessageBox, SettingAPresenterGivesBackTheOneBefore) {
  MessageBoxPresenter original = AfxSetMessageBoxPresenter([](const std::string&, UINT) { return 7; });
  MessageBoxPresenter first = AfxSetMessageBoxPresenter([](const std::string&, UINT) { return 8; });
  ASSERT_TRUE(first);
  EXPECT_EQ(first("x", MB_OK), 7);
  EXPECT_EQ(AfxMessageBox("y"), 8);
  AfxSetMessageBoxPresenter(std::move(original));
}

TEST(MessageBox, RecorderKeepsTheTextsInOrderAndRestores) {
  {
    CMessageBoxRecorder recorder;
    AfxMessageBox("one");
    AfxMessageBox("two");
    EXPECT_EQ(recorder.GetTexts(), (std::vector<std::string>{"one", "two"}));
  }
  MessageBoxPresenter after = AfxSetMessageBoxPresenter({});
  EXPECT_FALSE(after);
}

}  // namespace
