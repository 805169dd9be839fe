// The picture window and the main dialog on the screen: where the pair goes
// at start, and the picture window kept wholly on the screen through every
// zoom and choice of screens.

#include <algorithm>

#include "ui/picture_frame.h"
#include "ui/status_texts.h"
#include "ui/window_pair_placement.h"

namespace {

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

WindowPairPlacement CPictureFrame::PlaceWithDialog(const PlacementRect& workArea, PlacementSize dialogSize) {
  const WindowPairPlacement placement = PlaceWindowPair(workArea, dialogSize, m_screens, m_nZoom, FrameSizeOf());
  if (placement.nZoom != m_nZoom) ShowView(placement.nZoom, m_screens);
  return placement;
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
