#include "window_test_support.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "platform/core/messages.h"
#include "platform/windows/list_box_widget.h"
#include "ui/dialog_rules.h"
#include "ui/resources/resource_ids.h"

QWidget* FindShownWindow(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  }
  return nullptr;
}

QWidget* WaitForActiveWindow(const QString& title) {
  QWidget* window = nullptr;
  const bool found = QTest::qWaitFor([&] {
    window = FindShownWindow(title);
    return window != nullptr && window->isActiveWindow();
  });
  return found ? window : nullptr;
}

void CMainDialogTest::SetUp() {
  m_pFolder = std::make_unique<CTempFolder>();
  m_folder = m_pFolder->GetPath();
  m_previousAnswer = AfxSetFileDialogAnswer([this](const FileDialogRequest& request) {
    m_chooserRequests.push_back(request);
    if (!m_chooserAnswer.has_value()) return std::optional<FileDialogChoice>();
    // The user keeps the file type the chooser starts with unless a test picks another.
    return std::optional<FileDialogChoice>(
        FileDialogChoice{*m_chooserAnswer, m_chooserFilterIndex.value_or(request.nFilterIndex)});
  });

  if (!m_bCreateModeless) return;
  m_dlg = std::make_unique<CTestQuorvelDlg>();
  m_pDlg = m_dlg.get();
  ASSERT_TRUE(m_dlg->Create(IDD_MAIN_DIALOG));
  m_window = AfxGetWidget(m_pDlg);
  ASSERT_NE(m_window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_window)) << "the main dialog did not become active";
  ASSERT_TRUE(WaitForPictureWindowBeside()) << "the picture window did not open beside an active main dialog";
}

bool CMainDialogTest::WaitForPictureWindowBeside() {
  return QTest::qWaitFor([this] {
    QWidget* picture = AfxGetWidget(&m_pDlg->GetPictureFrame());
    return picture != nullptr && picture->isVisible() && m_window->isActiveWindow();
  });
}

INT_PTR RunModalWithWatchdog(CDialog& dialog, const std::function<void()>& steps) {
  QTimer start;
  start.setSingleShot(true);
  QObject::connect(&start, &QTimer::timeout, steps);
  start.start(0);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&] {
    ADD_FAILURE() << "the dialog was still open";
    dialog.EndDialog(-1);
  });
  watchdog.start(10000);
  return dialog.DoModal();
}

INT_PTR CMainDialogTest::RunModal(const std::function<void()>& steps) {
  CTestQuorvelDlg dlg;
  m_pDlg = &dlg;
  const INT_PTR nResult = RunModalWithWatchdog(dlg, [&] {
    m_window = AfxGetWidget(&dlg);
    if (m_window != nullptr && QTest::qWaitForWindowActive(m_window) && WaitForPictureWindowBeside()) steps();
    else ADD_FAILURE() << "the modal dialog did not become active";
  });
  m_pDlg = m_dlg.get();
  m_window = nullptr;
  return nResult;
}

void CMainDialogTest::TearDown() {
  m_dlg.reset();
  QTest::qWait(1);
  AfxSetFileDialogAnswer(m_previousAnswer);
  m_pFolder.reset();
}

std::filesystem::path CMainDialogTest::WritePicture(const std::string& name, const Bytes& bytes) const {
  return m_pFolder->Write(name, bytes);
}

Bytes CMainDialogTest::ReadPicture(const std::filesystem::path& path) { return ReadFileBytes(path.string()); }

void CMainDialogTest::SetFields(const RepeatFieldTexts& texts) {
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) SetText(REPEAT_FIELD_CONTROL_IDS[i], texts[i].c_str());
}

QWidget* CMainDialogTest::FocusControl(int nControlId) {
  m_pDlg->GetDlgItem(nControlId)->SetFocus();
  QWidget* widget = GetWidget(nControlId);
  EXPECT_EQ(GetFocusId(), nControlId) << "control " << nControlId << " did not take the focus";
  return widget;
}

QWidget* CMainDialogTest::GetWidget(int nControlId) const { return AfxGetWidget(m_pDlg->GetDlgItem(nControlId)); }

int CMainDialogTest::GetFocusId() const {
  CWnd* pFocus = CWnd::GetFocus();
  return pFocus == nullptr ? 0 : pFocus->GetDlgCtrlID();
}

CString CMainDialogTest::GetText(int nControlId) const {
  CString text;
  m_pDlg->GetDlgItem(nControlId)->GetWindowText(text);
  return text;
}

void CMainDialogTest::SetText(int nControlId, const char* text) { m_pDlg->GetDlgItem(nControlId)->SetWindowText(text); }

bool CMainDialogTest::IsEnabled(int nControlId) const { return m_pDlg->GetDlgItem(nControlId)->IsWindowEnabled(); }

std::vector<std::string> CMainDialogTest::GetListLines() {
  const CListBoxWidget* list = ListBoxWidgetOf(m_pDlg->GetDlgItem(IDC_COMMAND_LIST));
  std::vector<std::string> lines;
  for (std::int32_t i = 0; list != nullptr && list->LineText(i); ++i) lines.push_back(*list->LineText(i));
  EXPECT_EQ(static_cast<LRESULT>(lines.size()), m_pDlg->GetDlgItem(IDC_COMMAND_LIST)->SendMessage(LB_GETCOUNT));
  return lines;
}

int CMainDialogTest::GetSelectedLine() {
  return static_cast<int>(m_pDlg->GetDlgItem(IDC_COMMAND_LIST)->SendMessage(LB_GETCURSEL));
}

void CMainDialogTest::ClickButton(int nControlId) {
  QWidget* button = FocusControl(nControlId);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

void CMainDialogTest::SelectLineByKeys(int nLine) {
  QWidget* list = FocusControl(IDC_COMMAND_LIST);
  ASSERT_NE(list, nullptr);
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < nLine; ++i) QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(GetSelectedLine(), nLine);
}

void CMainDialogTest::OpenThroughChooser(const std::filesystem::path& path) {
  m_chooserAnswer = path.string();
  ClickButton(IDC_OPEN);
}
