// The picture window and the main dialog on the screen: the pair placed at
// start and again once the window manager has framed both, and the picture
// window kept wholly on the screen through every zoom and choice of screens.

#include <algorithm>

#include "ui/picture_frame.h"
#include "ui/status_texts.h"
#include "ui/window_pair_placement.h"

namespace {

constexpr UINT PLACEMENT_CHECK_MS = 100;
// A window manager frames a new window within a second or two.
constexpr int PLACEMENT_CHECKS = 20;

PlacementRect PlacementRectOf(const CRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

}  // namespace

PictureFrameSizeOf CPictureFrame::FrameSizeOf() const {
  return [this](PlacementSize view) {
    const CSize outer = CalcWindowSize({view.width, view.height});
    return PlacementSize{outer.cx, outer.cy};
  };
}

PlacementRect CPictureFrame::GetWorkAreaRect() const {
  CRect workArea;
  m_pOwner->GetWorkArea(&workArea);
  return PlacementRectOf(workArea);
}

void CPictureFrame::StartPairPlacement() {
  PlacePair();
  m_nPlacementChecks = PLACEMENT_CHECKS;
  SetTimer(PLACEMENT_TIMER_ID, PLACEMENT_CHECK_MS);
}

void CPictureFrame::PlacePair() {
  CRect dialog;
  m_pOwner->GetWindowRect(&dialog);
  const WindowPairPlacement placement =
      PlaceWindowPair(GetWorkAreaRect(), {dialog.Width(), dialog.Height()}, m_screens, m_nZoom, FrameSizeOf());
  if (placement.nZoom != m_nZoom) ShowView(placement.nZoom, m_screens);
  m_pOwner->MoveWindowTo(placement.dialog.left, placement.dialog.top);
  MoveWindowTo(placement.picture.left, placement.picture.top);
  m_placedDialog = placement.dialog;
  m_placedPicture = placement.picture;
}

// The window manager may move a new window and adds its frame once it shows
// it; the pair is placed again while that changes where the windows are.
void CPictureFrame::OnPlacementTimer() {
  CRect dialog;
  m_pOwner->GetWindowRect(&dialog);
  CRect picture;
  GetWindowRect(&picture);
  if (PlacementRectOf(dialog) != m_placedDialog || PlacementRectOf(picture) != m_placedPicture) PlacePair();
  if (--m_nPlacementChecks <= 0) KillTimer(PLACEMENT_TIMER_ID);
}

std::optional<PlacementRect> CPictureFrame::PlaceForView(int nZoom, PictureScreenChoice screens) const {
  CRect dialog;
  m_pOwner->GetWindowRect(&dialog);
  CRect current;
  GetWindowRect(&current);
  return PlacePictureWindow(GetWorkAreaRect(), PlacementRectOf(dialog), PlacementRectOf(current),
                            FrameSizeOf()(PictureViewSizeOf(nZoom, screens)));
}

void CPictureFrame::SetZoom(int nZoom) {
  nZoom = std::clamp(nZoom, 1, MAX_PICTURE_ZOOM);
  if (nZoom == m_nZoom) return;
  const std::optional<PlacementRect> place = m_pOwner ? PlaceForView(nZoom, m_screens) : std::nullopt;
  if (m_pOwner && !place) {
    SayInStatus(FormatZoomRefusedText(nZoom, m_nZoom));
    return;
  }
  if (place) MoveWindowTo(place->left, place->top);
  m_windowNote.clear();
  ShowView(nZoom, m_screens);
}

void CPictureFrame::SetScreens(PictureScreenChoice choice) {
  int nZoom = m_nZoom;
  std::optional<PlacementRect> place = m_pOwner ? PlaceForView(nZoom, choice) : std::nullopt;
  std::string note;
  if (m_pOwner && !place) {
    nZoom = LargestZoomThatFits(GetWorkAreaRect(), choice, m_nZoom, FrameSizeOf());
    place = nZoom > 0 ? PlaceForView(nZoom, choice) : std::nullopt;
    if (!place) {
      SayInStatus(FormatScreensRefusedText());
      return;
    }
    note = FormatZoomLoweredText(m_nZoom, nZoom);
  }
  if (place) MoveWindowTo(place->left, place->top);
  m_windowNote = note;
  ShowView(nZoom, choice);
}

void CPictureFrame::KeepOnScreen() {
  if (m_pOwner == nullptr || !IsWindowVisible()) return;
  CRect current;
  GetWindowRect(&current);
  CRect client;
  m_view.GetClientRect(&client);
  const CSize outer = CalcWindowSize({client.Width(), client.Height()});
  const PlacementRect grown = {current.left, current.top, outer.cx, outer.cy};
  const PlacementRect workArea = GetWorkAreaRect();
  if (LiesWithin(grown, workArea)) return;
  if (grown.height > workArea.height && m_nZoom > 1) {
    // The bars' texts leave this zoom no room on the screen: the next smaller one.
    ShowView(m_nZoom - 1, m_screens);
    return;
  }
  const PlacementPoint place = MoveWithin(grown, workArea);
  MoveWindowTo(place.x, place.y);
}

void CPictureFrame::ShowView(int nZoom, PictureScreenChoice screens) {
  m_nZoom = nZoom;
  m_screens = screens;
  UpdateMenuChecks();
  ShowScene();
  UpdateStatus();
}
