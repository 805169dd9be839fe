/*
 * Works out window rectangles by arithmetic on sizes the caller has measured. PlaceWindowPair and
 * LargestZoomThatFits try zooms from the largest down, turn each into a view size and then,
 * through frameSizeOf, into an outer size, and take the first that fits. PlacePictureWindow is
 * given the new size and tries positions in order of preference instead. An empty frameSizeOf
 * would throw when called.
 */
#include "ui/window_pair_placement.h"

#include <algorithm>

namespace {

PlacementRect At(int x, int y, PlacementSize size) { return {x, y, size.width, size.height}; }

// Changes the position only; a rectangle larger than the work area keeps its size.
PlacementRect OntoWorkArea(const PlacementRect& rect, const PlacementRect& workArea) {
  const PlacementPoint place = MoveWithin(rect, workArea);
  return {place.x, place.y, rect.width, rect.height};
}

bool Fits(PlacementSize size, const PlacementRect& workArea) {
  // A window exactly as large as the work area still fits.
  return size.width <= workArea.width && size.height <= workArea.height;
}

// The room the pair takes side by side, or one above the other.
PlacementSize PairSize(PlacementSize dialog, PlacementSize picture, bool bStacked) {
  if (bStacked) return {std::max(dialog.width, picture.width), dialog.height + PLACE_BESIDE_GAP + picture.height};
  return {dialog.width + PLACE_BESIDE_GAP + picture.width, std::max(dialog.height, picture.height)};
}

// The pair side by side, or one above the other, centred on the work area.
WindowPairPlacement CentredPair(const PlacementRect& workArea, PlacementSize dialog, PlacementSize picture, int nZoom,
                                bool bStacked) {
  const PlacementSize pair = PairSize(dialog, picture, bStacked);
  // The work area's own left is added because it need not be 0. A pair that is too wide starts
  // outside: at left 0, width 1000 and pair width 1200, nLeft is -100, which PlaceWindowPair
  // corrects afterwards.
  const int nLeft = workArea.left + (workArea.width - pair.width) / 2;
  const int nTop = workArea.top + (workArea.height - pair.height) / 2;
  WindowPairPlacement placement;
  placement.nZoom = nZoom;
  placement.dialog = At(nLeft, nTop, dialog);
  placement.picture = bStacked ? At(nLeft, nTop + dialog.height + PLACE_BESIDE_GAP, picture)
                               : At(nLeft + dialog.width + PLACE_BESIDE_GAP, nTop, picture);
  return placement;
}

}  // namespace

PlacementSize PictureViewSizeOf(int nZoom, PictureScreenChoice screens) {
  const ImageScale scale = PictureScaleOf(nZoom);
  // The number of screens multiplies the width alone, so a second screen needs no more height.
  return {SCREEN_WIDTH * ScreenCount(screens) * scale.x, SCREEN_HEIGHT * scale.y};
}

WindowPairPlacement PlaceWindowPair(const PlacementRect& workArea, PlacementSize dialogSize, PictureScreenChoice screens,
                                    int nPreferredZoom, const PictureFrameSizeOf& frameSizeOf) {
  // A preferred zoom below 1 counts as 1, so at least one zoom is tried.
  for (int nZoom = std::max(nPreferredZoom, 1); nZoom >= 1; --nZoom) {
    const PlacementSize picture = frameSizeOf(PictureViewSizeOf(nZoom, screens));
    if (Fits(PairSize(dialogSize, picture, false), workArea)) return CentredPair(workArea, dialogSize, picture, nZoom, false);
  }
  const PlacementSize picture = frameSizeOf(PictureViewSizeOf(1, screens));
  const bool bStacked = Fits(PairSize(dialogSize, picture, true), workArea);
  WindowPairPlacement placement = CentredPair(workArea, dialogSize, picture, 1, bStacked);
  // Each window is moved on its own, so where there is too little room for both, they may end up
  // closer than the gap or overlapping.
  placement.dialog = OntoWorkArea(placement.dialog, workArea);
  placement.picture = OntoWorkArea(placement.picture, workArea);
  return placement;
}

std::optional<PlacementRect> PlacePictureWindow(const PlacementRect& workArea, const PlacementRect& dialog,
                                                const PlacementRect& current, PlacementSize newSize) {
  if (!Fits(newSize, workArea)) return std::nullopt;
  const PlacementRect here = At(current.left, current.top, newSize);
  // The places beside the dialog use the corrected top, so a window grown too tall for its old
  // position can still go there.
  const int nTop = OntoWorkArea(here, workArea).top;
  const PlacementRect candidates[] = {
      here,
      At(dialog.left + dialog.width + PLACE_BESIDE_GAP, nTop, newSize),
      At(dialog.left - PLACE_BESIDE_GAP - newSize.width, nTop, newSize),
  };
  // The first candidate that passes wins, so the window stays put if it can, and right is
  // preferred to left.
  for (const PlacementRect& candidate : candidates) {
    if (LiesWithin(candidate, workArea) && !Overlap(candidate, dialog)) return candidate;
  }
  // No candidate was both on the work area and clear of the dialog; staying on the work area comes
  // first, even if the dialog is partly covered.
  return OntoWorkArea(here, workArea);
}

int LargestZoomThatFits(const PlacementRect& workArea, PictureScreenChoice screens, int nMaxZoom,
                        const PictureFrameSizeOf& frameSizeOf) {
  for (int nZoom = nMaxZoom; nZoom >= 1; --nZoom) {
    if (Fits(frameSizeOf(PictureViewSizeOf(nZoom, screens)), workArea)) return nZoom;
  }
  // A nMaxZoom below 1 also ends here, without a size being measured.
  return 0;
}

bool Overlap(const PlacementRect& a, const PlacementRect& b) {
  // The strict comparisons let edges touch: a window ending at 100 and one starting at 100 share
  // no pixel.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}
