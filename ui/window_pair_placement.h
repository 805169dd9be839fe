#pragma once
// Where the main dialog and the picture window go on the screen, without a
// window: the pair side by side at start, at the largest zoom that lets both
// lie wholly on the work area, and the picture window kept on it when its
// zoom or its screens change. Sizes and rectangles are outer frames, in
// screen pixels; the window layer measures them.

#include <functional>
#include <optional>

#include "platform/core/window_placement.h"
#include "ui/picture_image.h"

// The picture window's outer size for a given size of its view.
using PictureFrameSizeOf = std::function<PlacementSize(PlacementSize viewSize)>;

// The view of the screens at the zoom: each AGI pixel 2 × zoom wide and zoom high.
PlacementSize PictureViewSizeOf(int nZoom, PictureScreenChoice screens);

struct WindowPairPlacement {
  PlacementRect dialog;
  PlacementRect picture;
  int nZoom = 1;
};

// The pair at start: the dialog left, the picture window PLACE_BESIDE_GAP
// right of it, tops aligned, the pair centred on the work area, at the largest
// zoom up to nPreferredZoom at which both lie wholly on it. Where none does,
// zoom 1 with the picture window below the dialog if it fits there, else
// beside it, each window moved onto the work area as far as it goes.
WindowPairPlacement PlaceWindowPair(const PlacementRect& workArea, PlacementSize dialogSize, PictureScreenChoice screens,
                                    int nPreferredZoom, const PictureFrameSizeOf& frameSizeOf);

// Where the picture window, now at current, goes once it takes newSize:
// where it is if it then lies wholly on the work area and off the dialog;
// else beside the dialog, right or left, where that keeps it on the work area;
// else where it is, moved onto the work area as little as needed. None when
// newSize is larger than the work area.
std::optional<PlacementRect> PlacePictureWindow(const PlacementRect& workArea, const PlacementRect& dialog,
                                                const PlacementRect& current, PlacementSize newSize);

// The largest zoom up to nMaxZoom at which the picture window of these screens
// fits on the work area at all; 0 when not even zoom 1 does.
int LargestZoomThatFits(const PlacementRect& workArea, PictureScreenChoice screens, int nMaxZoom,
                        const PictureFrameSizeOf& frameSizeOf);

// Whether two rectangles share a pixel.
bool Overlap(const PlacementRect& a, const PlacementRect& b);
