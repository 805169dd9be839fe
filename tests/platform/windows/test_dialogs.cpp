#include "test_dialogs.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include "system/exceptions.h"
#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "platform/core/styles.h"
#include "platform/windows/test_seams.h"

const char* const TEST_HELP_TEXT = "How the test form works.";

namespace {

constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr DWORD LABEL = CHILD | SS_LEFT | WS_GROUP;
constexpr DWORD ENTRY = CHILD | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;

// Template order is tab order: name, digits, lines, Apply, (Other is no tab
// stop), the disabled note, OK, Cancel, quiet, filtered. The literal label's
// "&L" is no mnemonic; if it were, it would reach the filtered field.
constexpr DialogItemTemplate FORM_ITEMS[] = {
    {IDC_NAME_LABEL, ControlClass::Static, "&Name:", LABEL, 0, 7, 7, 40, 8},
    {IDC_NAME, ControlClass::Edit, "", ENTRY, 0, 50, 5, 60, 14},
    {IDC_DIGITS_LABEL, ControlClass::Static, "&Digits:", LABEL, 0, 7, 25, 40, 8},
    {IDC_DIGITS, ControlClass::Edit, "", ENTRY | ES_NUMBER, 0, 50, 23, 60, 14},
    {IDC_LINES, ControlClass::ListBox, "", CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | WS_GROUP, 0, 7,
     41, 103, 60},
    {IDC_APPLY, ControlClass::Button, "&Apply", CHILD | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 120, 5, 50, 14},
    {IDC_OTHER, ControlClass::Button, "O&ther", CHILD | BS_PUSHBUTTON, 0, 120, 23, 50, 14},
    {IDC_NOTE, ControlClass::Edit, "a note", CHILD | ES_MULTILINE | ES_READONLY | WS_TABSTOP | WS_DISABLED,
     WS_EX_STATICEDGE, 7, 105, 103, 20},
    {IDOK, ControlClass::Button, "OK", CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 120, 41, 50, 14},
    {IDCANCEL, ControlClass::Button, "Cancel", CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0, 120, 59, 50, 14},
    {IDC_QUIET_LABEL, ControlClass::Static, "&Quiet:", LABEL | WS_DISABLED, 0, 120, 79, 30, 8},
    {IDC_QUIET, ControlClass::Edit, "", ENTRY, 0, 150, 77, 30, 14},
    {IDC_LITERAL, ControlClass::Static, "Salt && &Lime", LABEL | SS_NOPREFIX, 0, 7, 127, 60, 8},
    {IDC_FILTERED, ControlClass::Edit, "", ENTRY | WS_GROUP, 0, 120, 95, 60, 14},
    {IDC_ICON, ControlClass::Static, "", CHILD | SS_ICON, 0, 185, 5, 20, 20, IDR_TEST_ICON},
};

constexpr DialogTemplate FORM_TEMPLATE = {
    .extended = true,
    .caption = "Form Test",
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = WS_EX_APPWINDOW,
    .x = 0, .y = 0, .cx = 211, .cy = 137,
    .typeface = "MS Sans Serif", .pointSize = 8, .weight = 0, .italic = 0, .charset = 1, .helpId = 0,
    .items = FORM_ITEMS,
};

constexpr DialogItemTemplate ICON_ONLY_ITEMS[] = {
    {-1, ControlClass::Static, "", CHILD | SS_ICON, 0, 4, 4, 20, 20, IDR_TEST_ICON},
    {IDOK, ControlClass::Button, "OK", CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 30, 4, 40, 14},
};

constexpr DialogTemplate ICON_ONLY_TEMPLATE = {
    .extended = false,
    .caption = "Icon Test",
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 10, .y = 10, .cx = 80, .cy = 30,
    .typeface = "No Such Typeface", .pointSize = 10, .weight = 700, .italic = 0, .charset = 1, .helpId = 0,
    .items = ICON_ONLY_ITEMS,
};

constexpr DWORD LIST = CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP;

constexpr DialogItemTemplate LISTS_ITEMS[] = {
    {IDC_SINGLE_LIST, ControlClass::ListBox, "", LIST, 0, 7, 7, 90, 200},
    {IDC_EXTENDED_LIST, ControlClass::ListBox, "", LIST | LBS_EXTENDEDSEL, 0, 104, 7, 90, 200},
};

constexpr DialogTemplate LISTS_TEMPLATE = {
    .extended = true,
    .caption = "Lists Test",
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 0, .y = 0, .cx = 201, .cy = 214,
    .typeface = "MS Sans Serif", .pointSize = 8, .weight = 0, .italic = 0, .charset = 1, .helpId = 0,
    .items = LISTS_ITEMS,
};

constexpr DialogResource DIALOGS[] = {
    {IDD_FORM, &FORM_TEMPLATE}, {IDD_ICON_ONLY, &ICON_ONLY_TEMPLATE}, {IDD_LISTS, &LISTS_TEMPLATE}};
constexpr StringResource STRINGS[] = {{IDS_TEST_STRING, "&Test item"}};

constexpr std::array<std::uint32_t, 16> PALETTE = {
    0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFF,
};

// 32 × 32 red with a transparent top row; 16 × 16 blue.
const std::string ICON_32 = std::string(32, '.') + std::string(32 * 31, '1');
const std::string ICON_16 = std::string(16 * 16, '3');
const IconImage ICON_IMAGES[] = {{32, 32, ICON_32.c_str()}, {16, 16, ICON_16.c_str()}};
const IconResource ICONS[] = {{IDR_TEST_ICON, PALETTE, ICON_IMAGES}};

const ApplicationResources TEST_RESOURCES = {DIALOGS, STRINGS, ICONS, TEST_HELP_TEXT};

}  // namespace

void InstallTestResources() { AfxSetResources(&TEST_RESOURCES); }

const CMessageMap* CRecordingEdit::GetMessageMap() const {
  static const CMessageMap map(CEdit::GetMessageMap(), {OnMessage<CRecordingEdit>(WM_CHAR, &CRecordingEdit::OnChar)});
  return &map;
}

void CRecordingEdit::OnChar(UINT nChar, UINT, UINT) {
  m_chars.push_back(nChar);
  DWORD nStart = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), 0);
  m_selectionStarts.push_back(nStart);
  if (std::find(m_dropped.begin(), m_dropped.end(), nChar) == m_dropped.end()) Default();
}

CFormDlg::CFormDlg() : CDialog(IDD_FORM) {}

const CMessageMap* CFormDlg::GetMessageMap() const {
  static const CMessageMap map(CDialog::GetMessageMap(),
                               {
                                   OnMessage<CFormDlg>(WM_SYSCOMMAND, &CFormDlg::OnSysCommand),
                                   OnMessage<CFormDlg>(WM_PAINT, &CFormDlg::OnPaint),
                                   OnNotify<CFormDlg>(BN_CLICKED, IDC_APPLY, &CFormDlg::OnApply),
                                   OnNotify<CFormDlg>(BN_CLICKED, IDC_OTHER, &CFormDlg::OnOther),
                                   OnNotify<CFormDlg>(LBN_SELCHANGE, IDC_LINES, &CFormDlg::OnSelchangeLines),
                                   OnNotify<CFormDlg>(LBN_DBLCLK, IDC_LINES, &CFormDlg::OnDblclkLines),
                               });
  return &map;
}

void CFormDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILTERED, m_filteredEdit);
  DDX_Control(pDX, IDC_LINES, m_linesList);
  DDX_Control(pDX, IDC_APPLY, m_applyButton);
}

BOOL CFormDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_onInit) m_onInit(*this);
  return m_bInitResult;
}

void CFormDlg::OnApply() {
  ++m_nApplied;
  switch (m_applyAction) {
    case ApplyAction::Count:
      break;
    case ApplyAction::ThrowFileException:
      AfxThrowFileException(CFileException::hardIO, 0, "picture.001");
    case ApplyAction::ThrowMemoryException:
      AfxThrowMemoryException();
    case ApplyAction::ThrowStdException:
      throw std::runtime_error("the handler gave up");
    case ApplyAction::ThrowInt:
      throw 42;
  }
}

void CFormDlg::OnOther() { ++m_nOther; }

void CFormDlg::OnSelchangeLines() { ++m_nSelChanges; }

void CFormDlg::OnSysCommand(UINT nID, LPARAM) {
  m_sysCommands.push_back(nID);
  if ((nID & 0xFFF0) != IDM_TEST_ITEM) Default();
}

void CFormDlg::OnPaint() {
  ++m_nPaints;
  if (m_onPaint) m_onPaint(*this);
}

CListsDlg::CListsDlg() : CDialog(IDD_LISTS) {}

const CMessageMap* CListsDlg::GetMessageMap() const {
  static const CMessageMap map(CDialog::GetMessageMap(),
                               {
                                   OnNotify<CListsDlg>(LBN_SELCHANGE, IDC_SINGLE_LIST, &CListsDlg::OnSelchangeSingle),
                                   OnNotify<CListsDlg>(LBN_SELCHANGE, IDC_EXTENDED_LIST, &CListsDlg::OnSelchangeExtended),
                               });
  return &map;
}

void CListsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SINGLE_LIST, m_singleList);
  DDX_Control(pDX, IDC_EXTENDED_LIST, m_extendedList);
}

const CMessageMap* CTestApp::GetMessageMap() const {
  static const CMessageMap map(CWinApp::GetMessageMap(), {OnCommand<CTestApp>(ID_HELP, &CWinApp::OnHelp)});
  return &map;
}

QWidget* WaitForActiveWindow(const QString& title) {
  QWidget* found = nullptr;
  const bool bActive = QTest::qWaitFor([&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->windowTitle() == title && widget->isActiveWindow()) found = widget;
    }
    return found != nullptr;
  });
  return bActive ? found : nullptr;
}

QWidget* ControlWidget(CDialog& dialog, int nID) {
  CWnd* control = dialog.GetDlgItem(nID);
  return control == nullptr ? nullptr : AfxGetWidget(control);
}

CString ControlText(CDialog& dialog, int nID) {
  CString text;
  dialog.GetDlgItem(nID)->GetWindowText(text);
  return text;
}

void CFormTest::SetUp() {
  ReopenForm();
}

void CFormTest::ReopenForm() {
  m_dlg.reset();
  m_window = nullptr;
  m_dlg = std::make_unique<CFormDlg>();
  if (m_prepare) m_prepare(*m_dlg);
  ASSERT_TRUE(m_dlg->Create(IDD_FORM));
  m_window = WaitForActiveWindow("Form Test");
  ASSERT_NE(m_window, nullptr) << "the form did not become active";
}

void CFormTest::TearDown() {
  m_dlg.reset();
  QTest::qWait(1);
}

QWidget* CFormTest::Focus(int nID) {
  m_dlg->GetDlgItem(nID)->SetFocus();
  EXPECT_EQ(FocusId(), nID) << "control " << nID << " did not take the focus";
  return QApplication::focusWidget();
}

int CFormTest::FocusId() const {
  CWnd* focus = CWnd::GetFocus();
  return focus == nullptr ? 0 : focus->GetDlgCtrlID();
}
