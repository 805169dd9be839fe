#pragma once
// The picture window beside the main dialog: the open picture's visual or
// priority screen or both, the selected command's pixels blinking, the
// copies the repeat fields would make drawn where they would land with the
// rectangle they may not leave, and a status bar with the copies, the pixel
// under the pointer, the picture's size and why a selected fill does nothing.
// It reads the dialog's list and fields and never changes them; a click on a
// pixel selects its command as a click on the list line would.

#include <memory>
#include <optional>

#include "model/picture_scene.h"
#include "model/repetition_preview.h"
#include "platform/windows/frame_wnd.h"
#include "platform/core/menu.h"
#include "ui/picture_image.h"
#include "ui/picture_view.h"
#include "ui/preview_request.h"

class CQuorvelDlg;

constexpr int DEFAULT_PICTURE_ZOOM = 2;
constexpr int MAX_PICTURE_ZOOM = 4;
constexpr UINT_PTR BLINK_TIMER_ID = 1;
constexpr UINT BLINK_INTERVAL_MS = 400;

// The status bar's parts, left to right.
enum PictureStatusPart : int { STATUS_COPIES, STATUS_SIZE, STATUS_POINTER, STATUS_NOTE };

class CPictureFrame : public CFrameWnd {
public:
  explicit CPictureFrame(CQuorvelDlg& dlg);
  ~CPictureFrame() override;
  const CMessageMap* GetMessageMap() const override;

  // Creates the window owned by the dialog and shows it beside it without taking the focus.
  BOOL CreateBeside(CWnd& owner);

  // The dialog's hooks: a picture was opened, or its commands changed, the
  // selection changed, a repeat field changed.
  void OnPictureOpened();
  void OnPictureChanged();
  void OnSelectionChanged();
  void OnRequestChanged();
  // F2: shows the window again, leaving the focus where it is.
  void ShowWithoutFocus();

  PictureScreenChoice GetScreenChoice() const { return m_screens; }
  int GetZoom() const { return m_nZoom; }
  bool IsDrawingUpToSelected() const { return m_bDrawUpToSelected; }
  const PictureScene& GetScene() const { return *m_pScene; }
  const std::optional<PreviewCopies>& GetPreview() const { return m_preview; }
  CPictureView& GetView() { return m_view; }

  void OnViewMouseMove(CPoint point);
  void OnViewClick(CPoint point);

private:
  void BuildMenu();
  void UpdateTitle();
  // Everything the window shows, from the dialog's list, selection and fields.
  void Refresh();
  void ShowScene();
  void UpdateStatus();
  void UpdateMenuChecks();
  // Undo and Redo say what they would undo or redo, and are grey when there is nothing.
  void UpdateEditMenu();
  void SetScreens(PictureScreenChoice choice);
  void SetZoom(int nZoom);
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
  void OnShowPictureWindow();
  void OnClosePicture();
  void OnExportImage();
  void OnEditUndo();
  void OnEditRedo();
  void OnHelp();
  void OnTimer(UINT_PTR nIDEvent);

  CQuorvelDlg& m_dlg;
  CPictureView m_view;
  CMenu m_menu;
  PictureScreenChoice m_screens = PictureScreenChoice::Visual;
  int m_nZoom = DEFAULT_PICTURE_ZOOM;
  bool m_bDrawUpToSelected = false;
  bool m_bMarksShown = true;
  std::int32_t m_nSelected = -1;
  std::optional<RepeatParameters> m_request;
  std::optional<PreviewCopies> m_preview;
  std::unique_ptr<PictureScene> m_pScene;
  std::optional<ImagePoint> m_pointer;
};
