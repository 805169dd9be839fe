#pragma once
// Small dialogs of the layer's own tests, with their templates, an
// application object with a help entry, and helpers to create a dialog
// without a modal loop and wait until it is active.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "platform/core/message_box.h"
#include "tests/support/message_box_recorder.h"
#include "platform/windows/win_app.h"

// Control ids of the form dialog, in template order.
enum FormId : int {
  IDC_NAME_LABEL = 100,
  IDC_NAME = 101,
  IDC_DIGITS_LABEL = 102,
  IDC_DIGITS = 103,
  IDC_LINES = 104,
  IDC_APPLY = 105,
  IDC_OTHER = 106,
  IDC_NOTE = 107,
  IDC_QUIET_LABEL = 108,
  IDC_QUIET = 109,
  IDC_FILTERED = 110,
  IDC_ICON = 111,
  IDC_LITERAL = 112,
};

constexpr UINT IDD_FORM = 1;
constexpr UINT IDD_ICON_ONLY = 2;
constexpr UINT IDD_LISTS = 3;

// Control ids of the lists dialog: a list of one line at a time and an extended one.
enum ListsId : int { IDC_SINGLE_LIST = 200, IDC_EXTENDED_LIST = 201 };
constexpr UINT IDR_TEST_ICON = 50;
constexpr UINT IDS_TEST_STRING = 60;
constexpr UINT IDM_TEST_ITEM = 0x0020;

extern const char* const TEST_HELP_TEXT;

// An edit that records the characters it gets and drops those of m_dropped
// (Ctrl+V's code 22 unless a test says otherwise).
class CRecordingEdit : public CEdit {
public:
  const CMessageMap* GetMessageMap() const override;
  std::vector<UINT> m_dropped = {22};
  std::vector<UINT> m_chars;
  std::vector<DWORD> m_selectionStarts;

protected:
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
};

// What a handler of the form's Apply button does when clicked.
enum class ApplyAction { Count, ThrowFileException, ThrowMemoryException, ThrowStdException, ThrowInt };

class CFormDlg : public CDialog {
public:
  CFormDlg();
  const CMessageMap* GetMessageMap() const override;

  int m_nApplied = 0;
  int m_nOther = 0;
  int m_nSelChanges = 0;
  int m_nDoubleClicks = 0;
  std::vector<UINT> m_sysCommands;
  int m_nPaints = 0;
  BOOL m_bInitResult = TRUE;
  std::function<void(CFormDlg&)> m_onInit;
  std::function<void(CFormDlg&)> m_onPaint;
  ApplyAction m_applyAction = ApplyAction::Count;
  CRecordingEdit m_filteredEdit;
  CListBox m_linesList;
  CButton m_applyButton;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnApply();
  void OnOther();
  void OnSelchangeLines();
  void OnDblclkLines() { ++m_nDoubleClicks; }
  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
};

// Two list boxes, each counting the selection changes it tells of.
class CListsDlg : public CDialog {
public:
  CListsDlg();
  const CMessageMap* GetMessageMap() const override;

  CListBox m_singleList;
  CListBox m_extendedList;
  int m_nSingleChanges = 0;
  int m_nExtendedChanges = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSelchangeSingle() { ++m_nSingleChanges; }
  void OnSelchangeExtended() { ++m_nExtendedChanges; }
};

class CTestApp : public CWinApp {
public:
  const CMessageMap* GetMessageMap() const override;
};

// Installs the test resources; the app object is made by the tests' main.
void InstallTestResources();

QWidget* WaitForActiveWindow(const QString& title);
QWidget* ControlWidget(CDialog& dialog, int nID);
CString ControlText(CDialog& dialog, int nID);

// Creates the form without a modal loop, waits until it is active, records the
// message boxes, and destroys the form (and so its window) at the end.
class CFormTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // A new form in place of the current one.
  void ReopenForm();
  // Gives the focus to a control and checks that it took it.
  QWidget* Focus(int nID);
  int FocusId() const;

  std::unique_ptr<CFormDlg> m_dlg;
  QWidget* m_window = nullptr;
  CMessageBoxRecorder m_boxes;
  std::vector<std::string>& m_messages = m_boxes.GetTexts();
  std::vector<UINT>& m_messageTypes = m_boxes.GetTypes();
  // Set before SetUp runs to change the form before it is created.
  std::function<void(CFormDlg&)> m_prepare;
};
