#pragma once
// Window placement in screen pixels, window-free: the outer size a frame
// window takes around its view, how a row of status parts shares its width,
// whether an outer rectangle lies on a screen's work area and where it goes
// to lie there, and the places of a pair of windows.

#include <functional>
#include <span>
#include <vector>

struct PlacementRect {
  int left;
  int top;
  int width;
  int height;
  bool operator==(const PlacementRect&) const = default;
};

struct PlacementPoint {
  int x;
  int y;
  bool operator==(const PlacementPoint&) const = default;
};

struct PlacementSize {
  int width;
  int height;
  bool operator==(const PlacementSize&) const = default;
};

// What the window manager adds around a window's inside: title bar and borders.
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Between two windows placed side by side, or one above the other.
constexpr int PLACE_BESIDE_GAP = 8;

// Where the two windows of a pair go: their outer rectangles; each window takes its corner.
struct WindowPairPlaces {
  PlacementRect first;
  PlacementRect second;
};

// The places on the work area for a first window of this outer size. The
// rule may change the second window's size, and gives the place for that.
using WindowPairRule = std::function<WindowPairPlaces(const PlacementRect& workArea, PlacementSize firstSize)>;

// The margins between a window's outer rectangle and its inside; none where
// the outer one is not known yet and equals the inside.
FrameMargins MarginsBetween(const PlacementRect& outer, const PlacementRect& inside);

// A frame window's outer size: the view, with the menu bar above and the
// status bar below across its width, inside the window manager's frame.
PlacementSize FrameOuterSizeFor(PlacementSize view, int nMenuBarHeight, int nStatusBarHeight,
                                const FrameMargins& frame);

// The widths of the parts of a status bar row nWidth wide, nSpacing apart,
// shared by their weights as a box layout shares them; the last takes what
// rounding leaves. Weights below 1 count as 1.
std::vector<int> ShareRowByWeights(int nWidth, int nSpacing, std::span<const int> weights);

// Whether the outer rectangle lies wholly within the area.
bool LiesWithin(const PlacementRect& outer, const PlacementRect& area);

// The top-left corner nearest to outer's own at which it lies within the
// area; a rectangle larger than the area keeps its top-left corner in it.
PlacementPoint MoveWithin(const PlacementRect& outer, const PlacementRect& area);
