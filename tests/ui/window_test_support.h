#pragma once
// What the window tests share: a QApplication under the offscreen platform, an
// application object with Quorvel's resources, the main dialog created
// without a modal loop, a recorder of message boxes and chooser requests,
// tiny picture files in a folder of the test's own, and the repeat fields
// filled in as the user types them.

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/repeat_fields.h"
#include "platform/windows/test_seams.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/temp_folder.h"
#include "ui/quorvel_dlg.h"

using PictureBytes = Bytes;

// The dialog with its protected parts in reach of the tests.
class CTestQuorvelDlg : public CQuorvelDlg {
public:
  using CQuorvelDlg::EnableRepeatControls;
  using CQuorvelDlg::RefreshCommandList;
};

// The top-level window with this title that is showing, or nullptr.
QWidget* FindShownWindow(const QString& title);
// Waits (at most a few seconds) for a window with this title to become active.
QWidget* WaitForActiveWindow(const QString& title);

// Runs the dialog modally; steps run first thing in its loop, and a watchdog
// ends it should they not end it in a few seconds. Gives the DoModal result.
INT_PTR RunModalWithWatchdog(CDialog& dialog, const std::function<void()>& steps);

class CMainDialogTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path WritePicture(const std::string& name, const Bytes& bytes) const;
  static Bytes ReadPicture(const std::filesystem::path& path);
  // Sets the seven fields' texts, in the order they are checked.
  void SetFields(const RepeatFieldTexts& texts);

  // The widget of a control of the main dialog; gives it the keyboard focus.
  QWidget* FocusControl(int nControlId);
  QWidget* GetWidget(int nControlId) const;
  int GetFocusId() const;
  CString GetText(int nControlId) const;
  void SetText(int nControlId, const char* text);
  bool IsEnabled(int nControlId) const;
  std::vector<std::string> GetListLines();
  int GetSelectedLine();

  void ClickButton(int nControlId);
  // As a user does it: Home, then Down to the line.
  void SelectLineByKeys(int nLine);
  // Opens through the chooser, answered with this path.
  void OpenThroughChooser(const std::filesystem::path& path);

  // Waits for the picture window to be shown with the main dialog active; false when it is not, in time.
  bool WaitForPictureWindowBeside();

  // Runs a new main dialog modally; steps run once it is active, and a
  // watchdog ends it should the steps not. Gives the DoModal result.
  INT_PTR RunModal(const std::function<void()>& steps);

  // Set in a derived constructor to leave out the modeless dialog.
  bool m_bCreateModeless = true;
  std::unique_ptr<CTempFolder> m_pFolder;
  std::filesystem::path m_folder;
  std::unique_ptr<CTestQuorvelDlg> m_dlg;
  // The dialog the helpers act on: m_dlg, or the one RunModal runs.
  CTestQuorvelDlg* m_pDlg = nullptr;
  QWidget* m_window = nullptr;
  // Every box from the test's start to its end; onBox, when set, runs as each is shown.
  std::function<void(const std::string& text)> m_onBox;
  CMessageBoxRecorder m_boxes{[this](const std::string& text) {
    if (m_onBox) m_onBox(text);
  }};
  std::vector<std::string>& m_messages = m_boxes.GetTexts();
  std::vector<FileDialogRequest> m_chooserRequests;
  std::optional<std::string> m_chooserAnswer;
  // The file type the user picks in the chooser; none keeps the one it starts with.
  std::optional<std::size_t> m_chooserFilterIndex;

private:
  FileDialogAnswer m_previousAnswer;
};
