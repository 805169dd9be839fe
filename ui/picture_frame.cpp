#include "ui/picture_frame.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "document/memory_texts.h"
#include "document/picture_doc.h"
#include "document/preview_texts.h"
#include "model/opcodes.h"
#include "system/indexed_png.h"
#include "platform/core/message_box.h"
#include "platform/core/messages.h"
#include "platform/windows/file_dialog.h"
#include "platform/windows/win_app.h"
#include "ui/edit_actions.h"
#include "ui/menu_texts.h"
#include "ui/open_rules.h"
#include "ui/outcome_messages.h"
#include "ui/repeat_progress.h"
#include "ui/resources/accelerator_tables.h"
#include "ui/resources/resource_ids.h"
#include "ui/status_texts.h"

namespace {

// One row, so that the window keeps one height: the request's copies, the
// size it leads to, the interpreter's room for it, the pointer, and the note
// on a fill; a text that does not fit is cut and shown whole as a tooltip.
constexpr std::array<int, 5> STATUS_PART_WEIGHTS = {28, 34, 50, 50, 38};
constexpr const char* EXPORT_IMAGE_FILTER = "PNG Images (*.png)|*.png|All Files (*.*)|*.*||";

}  // namespace

CPictureFrame::CPictureFrame(CPictureDoc& document)
    : m_document(document), m_view(*this), m_pScene(std::make_unique<PictureScene>()) {
  SetAccelerators(PICTURE_WINDOW_ACCELERATORS);
  BuildMenu();
  m_document.AddView(*this);
}

CPictureFrame::~CPictureFrame() {
  m_document.RemoveView(*this);
  KillTimer(BLINK_TIMER_ID);
}

const CMessageMap* CPictureFrame::GetMessageMap() const {
  static const CMessageMap map(
      CFrameWnd::GetMessageMap(),
      {
          OnCommand<CPictureFrame>(ID_FILE_EXPORT_IMAGE, &CPictureFrame::OnExportImage),
          OnCommand<CPictureFrame>(ID_FILE_CLOSE_PICTURE, &CPictureFrame::OnClosePicture),
          OnCommand<CPictureFrame>(ID_EDIT_UNDO, &CPictureFrame::OnEditUndo),
          OnCommand<CPictureFrame>(ID_EDIT_REDO, &CPictureFrame::OnEditRedo),
          OnCommand<CPictureFrame>(ID_EDIT_DELETE, &CPictureFrame::OnEditDelete),
          OnCommand<CPictureFrame>(ID_EDIT_MOVE, &CPictureFrame::OnEditMove),
          OnCommand<CPictureFrame>(ID_EDIT_MIRROR_HORIZONTALLY, &CPictureFrame::OnEditMirrorHorizontally),
          OnCommand<CPictureFrame>(ID_EDIT_MIRROR_VERTICALLY, &CPictureFrame::OnEditMirrorVertically),
          OnCommand<CPictureFrame>(ID_EDIT_COPY, &CPictureFrame::OnEditCopy),
          OnCommand<CPictureFrame>(ID_EDIT_PASTE, &CPictureFrame::OnEditPaste),
          OnMessage<CPictureFrame>(WM_MENUSELECT, &CPictureFrame::OnMenuSelect),
          OnMessage<CPictureFrame>(WM_INITMENUPOPUP, &CPictureFrame::OnInitMenuPopup),
          OnCommand<CPictureFrame>(ID_VIEW_VISUAL, &CPictureFrame::OnViewVisual),
          OnCommand<CPictureFrame>(ID_VIEW_PRIORITY, &CPictureFrame::OnViewPriority),
          OnCommand<CPictureFrame>(ID_VIEW_BOTH, &CPictureFrame::OnViewBoth),
          OnCommand<CPictureFrame>(ID_VIEW_ZOOM_IN, &CPictureFrame::OnZoomIn),
          OnCommand<CPictureFrame>(ID_VIEW_ZOOM_OUT, &CPictureFrame::OnZoomOut),
          OnCommand<CPictureFrame>(ID_VIEW_ZOOM_1, &CPictureFrame::OnZoom1),
          OnCommand<CPictureFrame>(ID_VIEW_ZOOM_1 + 1, &CPictureFrame::OnZoom2),
          OnCommand<CPictureFrame>(ID_VIEW_ZOOM_1 + 2, &CPictureFrame::OnZoom3),
          OnCommand<CPictureFrame>(ID_VIEW_ZOOM_1 + 3, &CPictureFrame::OnZoom4),
          OnCommand<CPictureFrame>(ID_VIEW_DRAW_UP_TO_SELECTED, &CPictureFrame::OnDrawUpToSelected),
          OnCommand<CPictureFrame>(ID_SELECT_PREVIOUS_LINE, &CPictureFrame::OnSelectPreviousLine),
          OnCommand<CPictureFrame>(ID_SELECT_NEXT_LINE, &CPictureFrame::OnSelectNextLine),
          OnCommand<CPictureFrame>(ID_NEXT_PANE, &CPictureFrame::OnNextPane),
          OnCommand<CPictureFrame>(ID_PREV_PANE, &CPictureFrame::OnPrevPane),
          OnCommand<CPictureFrame>(ID_VIEW_PICTURE_WINDOW, &CPictureFrame::OnShowPictureWindow),
          OnCommand<CPictureFrame>(ID_HELP, &CPictureFrame::OnHelp),
          OnMessage<CPictureFrame>(WM_TIMER, &CPictureFrame::OnTimer),
      });
  return &map;
}

void CPictureFrame::BuildMenu() {
  CMenu* pFile = m_menu.AppendPopup("&File");
  pFile->AppendMenu(MF_STRING, ID_FILE_EXPORT_IMAGE, "&Export Image...\tCtrl+E");
  pFile->AppendMenu(MF_SEPARATOR);
  pFile->AppendMenu(MF_STRING, ID_FILE_CLOSE_PICTURE, "&Close");
  CMenu* pEdit = m_menu.AppendPopup("&Edit");
  pEdit->AppendMenu(MF_STRING | MF_GRAYED, ID_EDIT_UNDO, FormatUndoMenuText(nullptr).c_str());
  pEdit->AppendMenu(MF_STRING | MF_GRAYED, ID_EDIT_REDO, FormatRedoMenuText(nullptr).c_str());
  AppendEditItems(*pEdit);
  CMenu* pView = m_menu.AppendPopup("&View");
  // The screens and the zooms are choices; drawing up to the selected command is on or off.
  pView->AppendMenu(MF_STRING | MF_RADIOCHECK, ID_VIEW_VISUAL, "&Visual Screen\tV");
  pView->AppendMenu(MF_STRING | MF_RADIOCHECK, ID_VIEW_PRIORITY, "&Priority Screen\tP");
  pView->AppendMenu(MF_STRING | MF_RADIOCHECK, ID_VIEW_BOTH, "&Both Screens\tB");
  pView->AppendMenu(MF_SEPARATOR);
  pView->AppendMenu(MF_STRING, ID_VIEW_ZOOM_IN, "Zoom &In\tCtrl++");
  pView->AppendMenu(MF_STRING, ID_VIEW_ZOOM_OUT, "Zoom &Out\tCtrl+-");
  pView->AppendMenu(MF_STRING | MF_RADIOCHECK, ID_VIEW_ZOOM_1, "Zoom &1");
  pView->AppendMenu(MF_STRING | MF_RADIOCHECK, ID_VIEW_ZOOM_1 + 1, "Zoom &2");
  pView->AppendMenu(MF_STRING | MF_RADIOCHECK, ID_VIEW_ZOOM_1 + 2, "Zoom &3");
  pView->AppendMenu(MF_STRING | MF_RADIOCHECK, ID_VIEW_ZOOM_1 + 3, "Zoom &4");
  pView->AppendMenu(MF_SEPARATOR);
  pView->AppendMenu(MF_STRING | MF_CHECKABLE, ID_VIEW_DRAW_UP_TO_SELECTED, "&Draw up to the selected command");
  UpdateMenuChecks();
}

BOOL CPictureFrame::CreateOwnedBy(CWnd& owner, std::function<void(bool bBackward)> handBack) {
  if (!Create(PICTURE_WINDOW_TITLE, &owner)) return FALSE;
  m_pOwner = &owner;
  m_handBack = std::move(handBack);
  SetMenu(&m_menu);
  m_view.Create(*this);
  CreateStatusBar(STATUS_PART_WEIGHTS);
  Refresh();
  return TRUE;
}

void CPictureFrame::UpdateTitle() { SetWindowText(FormatPictureWindowTitle(m_document.GetDisplayName()).c_str()); }

void CPictureFrame::OnDocumentChanged(unsigned nHint) {
  if (nHint & DOC_CHANGED_PICTURE) {
    UpdateTitle();
    // The pixel under the pointer was one of the picture before.
    m_pointer.reset();
  }
  m_windowNote.clear();
  if (nHint & (DOC_CHANGED_PICTURE | DOC_CHANGED_COMMANDS | DOC_CHANGED_SELECTION)) {
    TakeOffsetsTyped();
    m_movePreview = NextMovePreviewState(m_movePreview, MovePreviewEvent::SomethingElseChanged);
  } else if (nHint & DOC_CHANGED_REQUEST) {
    m_movePreview = NextMovePreviewState(
        m_movePreview, TakeOffsetsTyped() ? MovePreviewEvent::OffsetsTyped : MovePreviewEvent::OtherFieldTyped);
  }
  // The guidance and result texts are the main dialog's alone.
  if (nHint & ~DOC_CHANGED_INFORMATION) Refresh(nHint & DOC_CHANGED_PICTURE ? ProgressWork::Opening : ProgressWork::Drawing);
}

void CPictureFrame::ShowWithoutFocus() {
  if (!IsWindowVisible()) ShowWindow(SW_SHOWNOACTIVATE);
}

void CPictureFrame::Refresh(ProgressWork work) {
  // A drawing of millions of commands shows its progress: the request's, when
  // the picture changed by one, else a progress of the drawing's own.
  CRequestProgress* pProgress = m_document.GetChangeProgress();
  std::optional<CRepeatProgress> ownProgress;
  if (pProgress == nullptr) pProgress = &ownProgress.emplace(this, work);
  SceneRequest request;
  // Lines picked apart are marked nowhere: they are no run.
  const LineSelection& selection = m_document.GetSelection();
  request.nSelected = selection.bConsecutive ? selection.nFirst : -1;
  request.nSelectedLength = selection.nCount;
  request.bDrawUpToSelected = m_bDrawUpToSelected;
  request.pCopies = m_document.GetPreview();
  // A highlighted Move or Mirror shows the run as the edit would make it, instead of Repeat's copies.
  const std::optional<CommandSequence> edited = GetPreviewedEdit(m_previewRefusal);
  if (edited) {
    request.pReplacement = &*edited;
    request.pCopies = nullptr;
  }
  const std::int64_t nPreviewed = request.pCopies ? std::int64_t{request.pCopies->nCount} * selection.nCount : 0;
  pProgress->BeginPhase(RequestPhase::Drawing, m_document.GetCommandList().GetCommandCount() + nPreviewed);
  // The copies just made of the run follow it.
  request.nMarkedBehind = edited ? 0 : m_document.GetJustMadeCount().value_or(0) * selection.nCount;
  request.pProgress = pProgress;
  BuildPictureScene(m_document.GetCommandList(), request, *m_pScene);
  if (ownProgress) ownProgress->Close();
  ShowScene();
  UpdateStatus();
  UpdateFileAndEditMenus();
}

bool CPictureFrame::IsPictureShown() const {
  return PictureNoticeOf(m_document.IsOpen(), m_document.GetReadFailure()).empty();
}

void CPictureFrame::UpdateFileAndEditMenus() {
  m_menu.EnableMenuItem(ID_FILE_EXPORT_IMAGE, IsPictureShown() ? MF_ENABLED : MF_GRAYED);
  const EditStep* pUndoEdit = m_document.GetUndoEdit();
  const EditStep* pRedoEdit = m_document.GetRedoEdit();
  const std::string undo =
      pUndoEdit ? FormatUndoEditMenuText(*pUndoEdit) : FormatUndoMenuText(m_document.GetUndoStep());
  const std::string redo =
      pRedoEdit ? FormatRedoEditMenuText(*pRedoEdit) : FormatRedoMenuText(m_document.GetRedoStep());
  m_menu.ModifyMenu(ID_EDIT_UNDO, MF_BYCOMMAND | (m_document.CanUndo() ? MF_ENABLED : MF_GRAYED), ID_EDIT_UNDO,
                    undo.c_str());
  m_menu.ModifyMenu(ID_EDIT_REDO, MF_BYCOMMAND | (m_document.CanRedo() ? MF_ENABLED : MF_GRAYED), ID_EDIT_REDO,
                    redo.c_str());
  UpdateEditItems(m_menu, m_document);
  DrawMenuBar();
}

void CPictureFrame::ShowScene() {
  if (!IsAttached()) return;
  m_view.SetScale(PictureScaleOf(m_nZoom));
  m_view.SetImage(PictureImageOf(m_pScene->screens, m_screens), AGI_PALETTE);
  m_view.SetNotice(PictureNoticeOf(m_document.IsOpen(), m_document.GetReadFailure()));
  const std::optional<RepeatParameters> outline = m_document.GetPreview() ? m_document.GetRequest() : std::nullopt;
  ImageMarks marks = PictureMarksOf(*m_pScene, m_screens, outline, PictureScaleOf(m_nZoom));
  const bool bAnyBlinking = std::find(marks.mask.begin(), marks.mask.end(), MARK_BLINKING) != marks.mask.end();
  m_view.SetMarks(std::move(marks));
  if (bAnyBlinking) {
    SetTimer(BLINK_TIMER_ID, BLINK_INTERVAL_MS);
  } else {
    KillTimer(BLINK_TIMER_ID);
  }
  m_bMarksShown = true;
  m_view.ShowMarks(true);
  RecalcLayout();
}

void CPictureFrame::UpdateStatus() {
  if (!IsAttached()) return;
  const bool bOpen = m_document.IsOpen();
  const PreviewTexts preview = DescribePreview(m_document.GetPreview(), m_document.GetCommandList().GetByteSize());
  const std::optional<std::int32_t> nJustMade = m_document.GetJustMadeCount();
  SetStatusText(STATUS_COPIES, (nJustMade ? FormatMadeCopiesText(*nJustMade) : preview.copies).c_str());
  if (m_pointer && IsPictureShown()) {
    const std::size_t nPixel = static_cast<std::size_t>(m_pointer->y * SCREEN_WIDTH + m_pointer->x);
    SetStatusText(STATUS_POINTER, FormatPointerText(m_pointer->x, m_pointer->y, m_pScene->screens.visual[nPixel],
                                                    m_pScene->screens.priority[nPixel])
                                      .c_str());
  } else {
    SetStatusText(STATUS_POINTER, "");
  }
  SetStatusText(STATUS_SIZE, bOpen ? preview.size.c_str() : "");
  SetStatusWarning(STATUS_SIZE, bOpen && preview.bSizeWarning);
  const std::string& note = !m_windowNote.empty() ? m_windowNote : m_previewRefusal;
  SetStatusText(STATUS_NOTE, (note.empty() ? FormatSelectionNote(*m_pScene) : note).c_str());
  const MemoryTexts memory = DescribeInterpreterMemory(m_document.GetPreview(), m_document.GetCommandList().GetByteSize(),
                                                       m_document.GetInterpreterRoom());
  SetStatusText(STATUS_MEMORY, bOpen ? memory.line.c_str() : "");
  SetStatusWarning(STATUS_MEMORY, bOpen && memory.bWarning);
  KeepOnScreen();
}

void CPictureFrame::UpdateMenuChecks() {
  m_menu.CheckMenuItem(ID_VIEW_VISUAL, m_screens == PictureScreenChoice::Visual ? MF_CHECKED : MF_UNCHECKED);
  m_menu.CheckMenuItem(ID_VIEW_PRIORITY, m_screens == PictureScreenChoice::Priority ? MF_CHECKED : MF_UNCHECKED);
  m_menu.CheckMenuItem(ID_VIEW_BOTH, m_screens == PictureScreenChoice::Both ? MF_CHECKED : MF_UNCHECKED);
  for (int nZoom = 1; nZoom <= MAX_PICTURE_ZOOM; ++nZoom) {
    m_menu.CheckMenuItem(static_cast<UINT>(ID_VIEW_ZOOM_1 + nZoom - 1), nZoom == m_nZoom ? MF_CHECKED : MF_UNCHECKED);
  }
  m_menu.EnableMenuItem(ID_VIEW_ZOOM_IN, m_nZoom < MAX_PICTURE_ZOOM ? MF_ENABLED : MF_GRAYED);
  m_menu.EnableMenuItem(ID_VIEW_ZOOM_OUT, m_nZoom > 1 ? MF_ENABLED : MF_GRAYED);
  m_menu.CheckMenuItem(ID_VIEW_DRAW_UP_TO_SELECTED, m_bDrawUpToSelected ? MF_CHECKED : MF_UNCHECKED);
  DrawMenuBar();
}

void CPictureFrame::OnDrawUpToSelected() {
  m_bDrawUpToSelected = !m_bDrawUpToSelected;
  UpdateMenuChecks();
  Refresh();
}

std::optional<ImagePoint> CPictureFrame::PicturePointAt(CPoint point) const {
  return PicturePointOf(m_view.GetImage(), m_view.GetScale(), point.x, point.y);
}

void CPictureFrame::OnViewMouseMove(CPoint point) {
  m_pointer = PicturePointAt(point);
  UpdateStatus();
}

void CPictureFrame::OnViewClick(CPoint point, bool bExtend) {
  const std::optional<ImagePoint> pixel = PicturePointAt(point);
  if (!pixel) return;
  const PictureScreen screen = PictureScreenAt(m_screens, m_view.GetScale(), point.x);
  const std::int32_t nOwner = CommandSeenAt(*m_pScene, screen, pixel->x, pixel->y);
  if (nOwner == NO_COMMAND) return;
  bExtend ? m_document.ExtendSelectionTo(nOwner) : m_document.Select(nOwner);
}

void CPictureFrame::OnSelectPreviousLine() {
  const std::int32_t nSelected = m_document.GetSelectedLine();
  if (nSelected != 0) m_document.Select(std::max(nSelected - 1, 0));
}

// The line after the selected run, or the first line when there is none.
void CPictureFrame::OnSelectNextLine() {
  const LineSelection& selection = m_document.GetSelection();
  m_document.Select(selection.IsEmpty() ? 0 : selection.nFirst + selection.nCount);
}

void CPictureFrame::OnShowPictureWindow() { ShowWithoutFocus(); }

void CPictureFrame::OnClosePicture() { ShowWindow(SW_HIDE); }

void CPictureFrame::OnExportImage() {
  // Ctrl+E still comes while the menu item is grayed.
  if (!IsPictureShown()) {
    SayInStatus(NOTHING_TO_EXPORT_TEXT);
    return;
  }
  CFileDialog dlgFile(FALSE, "png", ExportImageNameFor(m_document.GetImageName()).c_str(), OFN_HIDEREADONLY,
                      EXPORT_IMAGE_FILTER, this);
  dlgFile.SetInitialFolder(ChooserStartFolder(m_document.GetFolder()));
  if (dlgFile.DoModal() != IDOK) return;
  const ImageScale scale = PictureScaleOf(m_nZoom);
  const IndexedImage image = ScaleIndexedImage(PictureImageOf(m_pScene->screens, m_screens), scale.x, scale.y);
  const std::string path = dlgFile.GetPathName();
  std::string error;
  if (!WriteIndexedPng(path, image, AGI_PALETTE, &error)) {
    AfxMessageBox(("Unable to export the image: " + error).c_str(), MB_OK);
    return;
  }
  SayInStatus(FormatExportedText(path));
}

void CPictureFrame::SayInStatus(std::string note) {
  m_windowNote = std::move(note);
  UpdateStatus();
}

void CPictureFrame::OnEditUndo() {
  ShowOutcomeMessages(
      RunWithProgress(this, ProgressWork::Undoing,
                      [this](CRequestProgress* pProgress) { return m_document.Undo(pProgress); }));
}

void CPictureFrame::OnEditRedo() {
  ShowOutcomeMessages(
      RunWithProgress(this, ProgressWork::Redoing,
                      [this](CRequestProgress* pProgress) { return m_document.Redo(pProgress); }));
}

void CPictureFrame::OnEditCommand(UINT nID) {
  m_nPreviewedMirror = 0;
  m_movePreview = NextMovePreviewState(m_movePreview, MovePreviewEvent::SomethingElseChanged);
  ShowOutcomeMessages(RunEditCommand(m_document, nID));
  // Copy changes nothing the document tells of, but Paste may now be offered.
  UpdateFileAndEditMenus();
}

void CPictureFrame::OnMenuSelect(UINT nItemAndFlags, LPARAM) {
  const UINT nID = LOWORD(nItemAndFlags);
  const bool bClosed = HIWORD(nItemAndFlags) == MENU_CLOSED_FLAGS;
  const bool bMirror = !bClosed && (nID == ID_EDIT_MIRROR_HORIZONTALLY || nID == ID_EDIT_MIRROR_VERTICALLY);
  const MovePreviewEvent event = bClosed                ? MovePreviewEvent::MenuClosed
                                 : nID == ID_EDIT_MOVE ? MovePreviewEvent::MoveHighlighted
                                                       : MovePreviewEvent::OtherItemHighlighted;
  if (event == MovePreviewEvent::MoveHighlighted) TakeOffsetsTyped();
  const MovePreviewState move = NextMovePreviewState(m_movePreview, event);
  const UINT nMirror = bMirror ? nID : 0;
  if (nMirror == m_nPreviewedMirror && move == m_movePreview) return;
  m_nPreviewedMirror = nMirror;
  m_movePreview = move;
  Refresh();
}

bool CPictureFrame::TakeOffsetsTyped() {
  const RepeatFieldTexts& texts = m_document.GetFieldTexts();
  const std::string& x = texts[IndexOf(RepeatField::XOffset)];
  const std::string& y = texts[IndexOf(RepeatField::YOffset)];
  const bool bTyped = x != m_xOffsetSeen || y != m_yOffsetSeen;
  m_xOffsetSeen = x;
  m_yOffsetSeen = y;
  return bTyped;
}

std::optional<CommandSequence> CPictureFrame::GetPreviewedEdit(std::string& refusal) const {
  refusal.clear();
  std::optional<RunEdit> edit;
  EditVerb verb = EditVerb::Mirror;
  if (m_movePreview.bShown) {
    edit = m_document.PreviewMove();
    verb = EditVerb::Move;
  } else if (m_nPreviewedMirror == ID_EDIT_MIRROR_HORIZONTALLY) {
    edit = m_document.PreviewMirror(MirrorAxis::Horizontal, MirrorAbout::Run);
  } else if (m_nPreviewedMirror == ID_EDIT_MIRROR_VERTICALLY) {
    edit = m_document.PreviewMirror(MirrorAxis::Vertical, MirrorAbout::Run);
  }
  if (!edit) return std::nullopt;
  if (edit->refusal) {
    refusal = m_document.DescribeEditRefusal(verb, *edit->refusal);
    return std::nullopt;
  }
  return std::move(edit->commands);
}

void CPictureFrame::OnHelp() {
  if (CWinApp* pApp = AfxGetApp()) pApp->OnHelp();
}

void CPictureFrame::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != BLINK_TIMER_ID) return;
  m_bMarksShown = !m_bMarksShown;
  m_view.ShowMarks(m_bMarksShown);
}
