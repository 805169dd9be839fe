#pragma once
// The picture window beside the main dialog: the open picture's visual or
// priority screen or both, the selected command's pixels hatched with their
// edge blinking, the copies the repeat fields would make drawn where they
// would land with the rectangle they may not leave, and a status bar with the
// copies, the pixel under the pointer, the picture's size and why a selected
// fill does nothing.
// It is a view of the picture document: it draws from it, and a click on a
// pixel selects the pixel's command in it as a click on the list line would.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/doc_view.h"
#include "model/edit_command.h"
#include "model/picture_scene.h"
#include "platform/core/menu.h"
#include "platform/windows/frame_wnd.h"
#include "ui/picture_image.h"
#include "ui/move_preview_rule.h"
#include "ui/picture_view.h"
#include "ui/resources/resource_ids.h"
#include "ui/repeat_progress.h"
#include "ui/window_pair_placement.h"

class CPictureDoc;

constexpr int DEFAULT_PICTURE_ZOOM = 2;
constexpr int MAX_PICTURE_ZOOM = 4;
constexpr UINT_PTR BLINK_TIMER_ID = 1;
// A blink shows and hides the marks' edges once in two intervals: 1.25
// flashes a second, well within the three that the usual guidance allows.
constexpr UINT BLINK_INTERVAL_MS = 400;

// The status bar's parts, left to right.
enum PictureStatusPart : int { STATUS_COPIES, STATUS_SIZE, STATUS_MEMORY, STATUS_POINTER, STATUS_NOTE };

class CPictureFrame : public CFrameWnd, public CDocView {
public:
  explicit CPictureFrame(CPictureDoc& document);
  ~CPictureFrame() override;
  const CMessageMap* GetMessageMap() const override;

  // Creates the window, hidden, owned by the dialog. Tab and Shift+Tab hand
  // the keyboard back to the owner through handBack(bBackward).
  BOOL CreateOwnedBy(CWnd& owner, std::function<void(bool bBackward)> handBack);
  // Where the pair goes at start by the pair rule, for a dialog of that outer
  // size, at the largest zoom up to the window's own that fits; the window
  // takes that zoom. It moves no window: the pair's owner has them moved.
  WindowPairPlacement PlaceWithDialog(const PlacementRect& workArea, PlacementSize dialogSize);

  void OnDocumentChanged(unsigned nHint) override;
  // F2: shows the window again, leaving the focus where it is.
  void ShowWithoutFocus();

  PictureScreenChoice GetScreenChoice() const { return m_screens; }
  int GetZoom() const { return m_nZoom; }
  bool IsDrawingUpToSelected() const { return m_bDrawUpToSelected; }
  const PictureScene& GetScene() const { return *m_pScene; }
  CPictureView& GetView() { return m_view; }

  void OnViewMouseMove(CPoint point);
  // A click selects the last command that drew the pixel on the screen
  // clicked; with Shift it extends the selected run to it.
  void OnViewClick(CPoint point, bool bExtend = false);

private:
  void BuildMenu();
  void UpdateTitle();
  // Everything the window shows, from the document; a long drawing shows its
  // progress under the name of the work it is part of.
  void Refresh(ProgressWork work = ProgressWork::Drawing);
  void ShowScene();
  void UpdateStatus();
  // A word of the window's own in the note part, such as where an export
  // went, until the document or the view changes.
  void SayInStatus(std::string note);
  void UpdateMenuChecks();
  // Whether the view shows a picture rather than a notice that none is there.
  bool IsPictureShown() const;
  // Export Image is grey while no picture is shown; Undo and Redo say what
  // they would undo or redo, and are grey when there is nothing.
  void UpdateFileAndEditMenus();
  // The zoom and the screens, with the window moved where they keep it
  // wholly on the screen; a zoom that cannot fit is refused, and screens that
  // cannot fit at the zoom take the largest that does, with a word in the
  // status bar (picture_frame_placement.cpp).
  void SetScreens(PictureScreenChoice choice);
  void SetZoom(int nZoom);
  void ShowView(int nZoom, PictureScreenChoice screens);
  std::optional<PlacementRect> PlaceForView(int nZoom, PictureScreenChoice screens) const;
  PictureFrameSizeOf FrameSizeOf() const;
  PlacementRect GetWorkAreaRect() const;
  // Moves the window back onto the screen when a longer status text would
  // make it reach past the screen's edge, and takes the next smaller zoom
  // when the window would then be higher than the screen.
  void KeepOnScreen();
  // The picture pixel under a view point, or none.
  std::optional<ImagePoint> PicturePointAt(CPoint point) const;

  void OnViewVisual() { SetScreens(PictureScreenChoice::Visual); }
  void OnViewPriority() { SetScreens(PictureScreenChoice::Priority); }
  void OnViewBoth() { SetScreens(PictureScreenChoice::Both); }
  void OnZoomIn() { SetZoom(m_nZoom + 1); }
  void OnZoomOut() { SetZoom(m_nZoom - 1); }
  void OnZoom1() { SetZoom(1); }
  void OnZoom2() { SetZoom(2); }
  void OnZoom3() { SetZoom(3); }
  void OnZoom4() { SetZoom(4); }
  void OnDrawUpToSelected();
  void OnSelectPreviousLine();
  void OnSelectNextLine();
  void OnNextPane() { m_handBack(false); }
  void OnPrevPane() { m_handBack(true); }
  void OnShowPictureWindow();
  void OnClosePicture();
  void OnExportImage();
  void OnEditUndo();
  void OnEditRedo();
  void OnEditCommand(UINT nID);
  void OnEditDelete() { OnEditCommand(ID_EDIT_DELETE); }
  void OnEditMove() { OnEditCommand(ID_EDIT_MOVE); }
  void OnEditMirrorHorizontally() { OnEditCommand(ID_EDIT_MIRROR_HORIZONTALLY); }
  void OnEditMirrorVertically() { OnEditCommand(ID_EDIT_MIRROR_VERTICALLY); }
  void OnEditCopy() { OnEditCommand(ID_EDIT_COPY); }
  void OnEditPaste() { OnEditCommand(ID_EDIT_PASTE); }
  // Paste depends on the clipboard, which changes without a word to the window.
  void OnInitMenuPopup() { UpdateFileAndEditMenus(); }
  // A highlighted Move or Mirror item previews its edit in the picture; Move's
  // preview comes back while the offsets are typed (move_preview_rule.h).
  void OnMenuSelect(UINT nItemAndFlags, LPARAM);
  // Whether the dialog's offsets differ from when they were last looked at.
  bool TakeOffsetsTyped();
  // What the previewed edit would make of the selected run, when it would make
  // it; else why not, in refusal, when the edit was refused.
  std::optional<CommandSequence> GetPreviewedEdit(std::string& refusal) const;
  void OnHelp();
  void OnTimer(UINT_PTR nIDEvent);

  CPictureDoc& m_document;
  CWnd* m_pOwner = nullptr;
  std::function<void(bool)> m_handBack = [](bool) {};
  CPictureView m_view;
  CMenu m_menu;
  PictureScreenChoice m_screens = PictureScreenChoice::Visual;
  int m_nZoom = DEFAULT_PICTURE_ZOOM;
  bool m_bDrawUpToSelected = false;
  // The Mirror item highlighted in the menu, or 0.
  UINT m_nPreviewedMirror = 0;
  MovePreviewState m_movePreview;
  std::string m_xOffsetSeen, m_yOffsetSeen;
  // Why the previewed edit would be refused, for the status bar's note.
  std::string m_previewRefusal;
  bool m_bMarksShown = true;
  std::unique_ptr<PictureScene> m_pScene;
  std::optional<ImagePoint> m_pointer;
  std::string m_windowNote;
};
