#include "ui/edit_actions.h"
#include "ui/quorvel_dlg.h"

#include "platform/windows/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/menu.h"
#include "platform/core/messages.h"
#include "platform/windows/paint.h"
#include "platform/core/resources.h"
#include "platform/windows/win_app.h"
#include "platform/windows/window_pair.h"
#include "ui/about_dlg.h"
#include "ui/dialog_rules.h"
#include "ui/list_selection_rules.h"
#include "ui/open_rules.h"
#include "ui/outcome_messages.h"
#include "ui/repeat_progress.h"
#include "ui/resources/accelerator_tables.h"
#include "ui/resources/resource_ids.h"

CQuorvelDlg::CQuorvelDlg(CWnd* pParent)
    : CDialog(IDD_MAIN_DIALOG, pParent), m_icon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {
  m_document.AddView(*this);
}

CQuorvelDlg::~CQuorvelDlg() { m_document.RemoveView(*this); }

const CMessageMap* CQuorvelDlg::GetMessageMap() const {
  static const CMessageMap map(
      CDialog::GetMessageMap(),
      {
          OnMessage<CQuorvelDlg>(WM_SYSCOMMAND, &CQuorvelDlg::OnSysCommand),
          OnMessage<CQuorvelDlg>(WM_PAINT, &CQuorvelDlg::OnPaint),
          OnNotify<CQuorvelDlg>(BN_CLICKED, IDC_OPEN, &CQuorvelDlg::OnOpen),
          OnNotify<CQuorvelDlg>(LBN_SELCHANGE, IDC_COMMAND_LIST, &CQuorvelDlg::OnSelchangeCommandList),
          OnNotify<CQuorvelDlg>(BN_CLICKED, IDC_REPEAT, &CQuorvelDlg::OnRepeat),
          OnNotify<CQuorvelDlg>(EN_CHANGE, IDC_X_OFFSET, &CQuorvelDlg::OnRepeatFieldChange<RepeatField::XOffset>),
          OnNotify<CQuorvelDlg>(EN_CHANGE, IDC_Y_OFFSET, &CQuorvelDlg::OnRepeatFieldChange<RepeatField::YOffset>),
          OnNotify<CQuorvelDlg>(EN_CHANGE, IDC_MIN_X, &CQuorvelDlg::OnRepeatFieldChange<RepeatField::MinX>),
          OnNotify<CQuorvelDlg>(EN_CHANGE, IDC_MAX_X, &CQuorvelDlg::OnRepeatFieldChange<RepeatField::MaxX>),
          OnNotify<CQuorvelDlg>(EN_CHANGE, IDC_MIN_Y, &CQuorvelDlg::OnRepeatFieldChange<RepeatField::MinY>),
          OnNotify<CQuorvelDlg>(EN_CHANGE, IDC_MAX_Y, &CQuorvelDlg::OnRepeatFieldChange<RepeatField::MaxY>),
          OnNotify<CQuorvelDlg>(EN_CHANGE, IDC_MAX_REPETITIONS, &CQuorvelDlg::OnRepeatFieldChange<RepeatField::MaxRepetitions>),
          OnCommand<CQuorvelDlg>(ID_VIEW_PICTURE_WINDOW, &CQuorvelDlg::OnShowPictureWindow),
          OnCommand<CQuorvelDlg>(ID_EDIT_UNDO, &CQuorvelDlg::OnUndo),
          OnCommand<CQuorvelDlg>(ID_EDIT_REDO, &CQuorvelDlg::OnRedo),
          OnCommand<CQuorvelDlg>(ID_EDIT_DELETE, &CQuorvelDlg::OnDeleteLines),
          OnCommand<CQuorvelDlg>(ID_EDIT_COPY, &CQuorvelDlg::OnCopyLines),
          OnCommand<CQuorvelDlg>(ID_EDIT_PASTE, &CQuorvelDlg::OnPasteLines),
          OnCommand<CQuorvelDlg>(ID_FILE_OPEN_AT_START, &CQuorvelDlg::OnOpenAtStart),
      });
  return &map;
}

// The bindings only, in member order: nothing here can refuse Quit.
void CQuorvelDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_Y_OFFSET, m_yOffsetEdit);
  DDX_Control(pDX, IDC_X_OFFSET, m_xOffsetEdit);
  DDX_Control(pDX, IDC_OPEN, m_openButton);
  DDX_Control(pDX, IDC_MAX_REPETITIONS_LABEL, m_maxRepetitionsLabel);
  DDX_Control(pDX, IDC_MAX_REPETITIONS, m_maxRepetitionsEdit);
  DDX_Control(pDX, IDC_REPEAT, m_repeatButton);
  DDX_Control(pDX, IDC_MIN_Y, m_minYEdit);
  DDX_Control(pDX, IDC_MIN_X, m_minXEdit);
  DDX_Control(pDX, IDC_MAX_Y, m_maxYEdit);
  DDX_Control(pDX, IDC_MAX_X, m_maxXEdit);
  DDX_Control(pDX, IDC_Y_OFFSET_LABEL, m_yOffsetLabel);
  DDX_Control(pDX, IDC_X_OFFSET_LABEL, m_xOffsetLabel);
  DDX_Control(pDX, IDC_MIN_Y_LABEL, m_minYLabel);
  DDX_Control(pDX, IDC_MIN_X_LABEL, m_minXLabel);
  DDX_Control(pDX, IDC_MAX_Y_LABEL, m_maxYLabel);
  DDX_Control(pDX, IDC_MAX_X_LABEL, m_maxXLabel);
  DDX_Control(pDX, IDC_INFORMATION, m_informationEdit);
  DDX_Control(pDX, IDC_HEX_CODE, m_hexCodeEdit);
  DDX_Control(pDX, IDC_COMMAND_LIST, m_commandListBox);
}

BOOL CQuorvelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  AddAboutBoxToSystemMenu();

  SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
  SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));

  m_commandListBox.SetLineSource(&m_commandLines);
  m_hexCodeEdit.SetWindowText(NO_COMMAND_SELECTED_TEXT);
  m_informationEdit.SetWindowText(m_document.GetInformation().c_str());
  EnableRepeatControls(FALSE);
  // Each text set raises EN_CHANGE, which finds the document holding that text already.
  const RepeatFieldTexts& texts = m_document.GetFieldTexts();
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) GetDlgItem(REPEAT_FIELD_CONTROL_IDS[i])->SetWindowText(texts[i].c_str());
  SetAccelerators(MAIN_DIALOG_ACCELERATORS);
  m_pictureFrame.CreateOwnedBy(*this, [this](bool bBackward) { TakeKeyboardBack(bBackward); });
  // One placement for the pair, by its rule: the layer moves both windows
  // there, and shows the picture window without the focus once the dialog shows.
  ShowWindowPair(*this, m_pictureFrame, [this](const PlacementRect& workArea, PlacementSize dialogSize) {
    const WindowPairPlacement placement = m_pictureFrame.PlaceWithDialog(workArea, dialogSize);
    return WindowPairPlaces{placement.dialog, placement.picture};
  });
  if (m_startPlan.action != StartAction::none || !m_startFailure.empty()) PostMessage(WM_COMMAND, ID_FILE_OPEN_AT_START);

  // TRUE leaves the focus to the window system: the first tab stop, Open.
  return TRUE;
}

void CQuorvelDlg::AddAboutBoxToSystemMenu() {
  CMenu* pSysMenu = GetSystemMenu(FALSE);
  if (pSysMenu == nullptr) return;
  CString strAboutMenu;
  AfxLoadString(IDS_ABOUTBOX, strAboutMenu);
  if (strAboutMenu.empty()) return;
  pSysMenu->AppendMenu(MF_SEPARATOR);
  pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu.c_str());
}

void CQuorvelDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
  if (IsAboutBoxCommand(nID)) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    Default();
  }
}

void CQuorvelDlg::OnPaint() {
  if (!IsIconic()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, dc.GetSafeHdc(), 0);
  CRect rect;
  GetClientRect(&rect);
  const IconPosition position = GetMinimizedIconPosition(rect.Width(), rect.Height(),
                                                         GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  dc.DrawIcon(position.x, position.y, m_icon);
}

void CQuorvelDlg::OnOpen() {
  m_openButton.SetFocus();
  CFileDialog dlgFile(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, OPEN_FILE_FILTER, this);
  dlgFile.SetInitialFolder(ChooserStartFolder(m_document.GetFolder()));
  dlgFile.SetFilterIndex(OpenFilterIndex(m_nOpenFilterChosen, m_document.IsInGame()));
  if (dlgFile.DoModal() != IDOK) return;
  m_nOpenFilterChosen = dlgFile.GetFilterIndex();
  OpenChosenPath(dlgFile.GetPathName());
}

void CQuorvelDlg::OpenPicture(const CString& path) { ShowOutcome(m_document.OpenFile(path)); }

void CQuorvelDlg::OnSelchangeCommandList() {
  if (m_commandListBox.SendMessage(LB_GETCOUNT) == 0) return;
  const auto nAnchor = static_cast<std::int32_t>(m_commandListBox.SendMessage(LB_GETANCHORINDEX));
  m_document.SelectLines(LineSelectionOfRanges(m_commandListBox.GetSelectedRanges(), nAnchor));
}

void CQuorvelDlg::HandFieldToDocument(RepeatField field) {
  CString text;
  GetDlgItem(REPEAT_FIELD_CONTROL_IDS[IndexOf(field)])->GetWindowText(text);
  if (text != m_document.GetFieldTexts()[IndexOf(field)]) m_document.SetFieldText(field, text);
}

void CQuorvelDlg::OnRepeat() {
  ShowOutcome(RunWithProgress(this, ProgressWork::Repeating,
                              [this](CRequestProgress* pProgress) { return m_document.Repeat(pProgress); }));
}

void CQuorvelDlg::OnUndo() {
  ShowOutcome(RunWithProgress(this, ProgressWork::Undoing,
                              [this](CRequestProgress* pProgress) { return m_document.Undo(pProgress); }));
}

void CQuorvelDlg::OnRedo() {
  ShowOutcome(RunWithProgress(this, ProgressWork::Redoing,
                              [this](CRequestProgress* pProgress) { return m_document.Redo(pProgress); }));
}

void CQuorvelDlg::OnDeleteLines() { ShowOutcome(RunEditCommand(m_document, ID_EDIT_DELETE)); }

void CQuorvelDlg::OnCopyLines() { ShowOutcome(RunEditCommand(m_document, ID_EDIT_COPY)); }

void CQuorvelDlg::OnPasteLines() { ShowOutcome(RunEditCommand(m_document, ID_EDIT_PASTE)); }

void CQuorvelDlg::OnShowPictureWindow() { m_pictureFrame.ShowWithoutFocus(); }

void CQuorvelDlg::TakeKeyboardBack(bool bToList) {
  SetActiveWindow();
  CWnd* pTarget = !bToList && m_xOffsetEdit.IsWindowEnabled() ? static_cast<CWnd*>(&m_xOffsetEdit) : &m_commandListBox;
  pTarget->SetFocus();
}

void CQuorvelDlg::ShowOutcome(const DocOutcome& outcome) {
  ShowOutcomeMessages(outcome);
  if (outcome.focusField) GetDlgItem(ControlIdOf(*outcome.focusField))->SetFocus();
}
