#pragma once
// Where a window opens beside another: a small gap right of the other's
// outer right edge, tops aligned, pulled back left as far as needed to stay
// on the screen but never past the screen's left edge. Window-free, in pixels.

struct PlacementRect {
  int left;
  int top;
  int width;
  int height;
};

struct PlacementPoint {
  int x;
  int y;
};

constexpr int PLACE_BESIDE_GAP = 8;

// The outer top-left corner for a window of outer width nWidth beside other, on the screen's free area.
PlacementPoint PlaceBeside(const PlacementRect& other, int nWidth, const PlacementRect& screen);
