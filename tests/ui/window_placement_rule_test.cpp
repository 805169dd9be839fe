// Where the two windows go: the pair at start on screens from 1024 × 768 up,
// and the picture window when its zoom or its screens change.

#include <gtest/gtest.h>

#include "ui/window_pair_placement.h"

namespace {

// As openbox frames them: the dialog 522 × 384 inside, the picture window's
// view under a menu bar of 22 pixels and a status bar of two rows, 39.
constexpr PlacementSize DIALOG = {524, 405};
constexpr int FRAME_WIDTH = 2;
constexpr int FRAME_HEIGHT = 21 + 22 + 39;

PlacementSize PictureFrameOf(PlacementSize view) { return {view.width + FRAME_WIDTH, view.height + FRAME_HEIGHT}; }

std::string Describe(const PlacementRect& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.left) + "+" +
         std::to_string(r.top);
}

TEST(PictureViewSize, TwoScreenPixelsWideAndOneHighPerAgiPixelTimesTheZoom) {
  const struct {
    int nZoom;
    PictureScreenChoice screens;
    PlacementSize expected;
  } cases[] = {
      {1, PictureScreenChoice::Visual, {320, 168}},   {2, PictureScreenChoice::Priority, {640, 336}},
      {3, PictureScreenChoice::Visual, {960, 504}},   {4, PictureScreenChoice::Visual, {1280, 672}},
      {1, PictureScreenChoice::Both, {640, 168}},     {2, PictureScreenChoice::Both, {1280, 336}},
      {4, PictureScreenChoice::Both, {2560, 672}},
  };
  for (const auto& c : cases) EXPECT_EQ(PictureViewSizeOf(c.nZoom, c.screens), c.expected) << c.nZoom;
}

// The pair at start, on the usual screens, some with a panel that takes part
// of the screen and one on a second monitor: the zoom expected is the largest
// up to the one asked for with 524 + 8 + the picture window's width on it.
TEST(WindowPairPlacement, BothWindowsLieWhollyOnTheScreenSideBySideAtTheLargestZoomThatFits) {
  const struct {
    PlacementRect workArea;
    PictureScreenChoice screens;
    int nPreferredZoom;
    int nExpectedZoom;
  } cases[] = {
      {{0, 0, 1024, 768}, PictureScreenChoice::Visual, 2, 1},     // 524 + 8 + 642 = 1174 is too wide
      {{0, 0, 1280, 1024}, PictureScreenChoice::Visual, 2, 2},
      {{0, 0, 1366, 768}, PictureScreenChoice::Visual, 2, 2},
      {{0, 24, 1366, 744}, PictureScreenChoice::Visual, 2, 2},    // a panel along the top
      {{0, 0, 1440, 900}, PictureScreenChoice::Visual, 2, 2},
      {{0, 0, 1600, 900}, PictureScreenChoice::Visual, 2, 2},
      {{0, 0, 1920, 1080}, PictureScreenChoice::Visual, 2, 2},
      {{1920, 0, 1920, 1080}, PictureScreenChoice::Visual, 2, 2},  // the monitor right of the first
      {{0, 0, 1920, 1080}, PictureScreenChoice::Visual, 4, 4},    // 524 + 8 + 1282 = 1814
      {{0, 0, 1366, 768}, PictureScreenChoice::Visual, 4, 2},     // zoom 3 is 962 wide
      {{0, 0, 1920, 1080}, PictureScreenChoice::Both, 2, 2},      // 524 + 8 + 1282
      {{0, 0, 1366, 768}, PictureScreenChoice::Both, 2, 1},
      {{0, 0, 2560, 1440}, PictureScreenChoice::Visual, 2, 2},
      {{0, 0, 3840, 2160}, PictureScreenChoice::Both, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.workArea));
    const WindowPairPlacement placement =
        PlaceWindowPair(c.workArea, DIALOG, c.screens, c.nPreferredZoom, PictureFrameOf);
    EXPECT_EQ(placement.nZoom, c.nExpectedZoom);
    EXPECT_TRUE(LiesWithin(placement.dialog, c.workArea)) << Describe(placement.dialog);
    EXPECT_TRUE(LiesWithin(placement.picture, c.workArea)) << Describe(placement.picture);
    EXPECT_FALSE(Overlap(placement.dialog, placement.picture));
    EXPECT_EQ(placement.picture.left, placement.dialog.left + DIALOG.width + PLACE_BESIDE_GAP);
    EXPECT_EQ(placement.picture.top, placement.dialog.top);
    const PlacementSize picture = PictureFrameOf(PictureViewSizeOf(c.nExpectedZoom, c.screens));
    EXPECT_EQ(placement.picture.width, picture.width);
    EXPECT_EQ(placement.picture.height, picture.height);
    // Centred: the space left and right of the pair differs by at most a pixel.
    const int nLeftSpace = placement.dialog.left - c.workArea.left;
    const int nRightSpace = c.workArea.left + c.workArea.width - (placement.picture.left + placement.picture.width);
    EXPECT_LE(std::abs(nLeftSpace - nRightSpace), 1);
  }
}

// Exact places on a 1366 × 768 screen, where the pair is 524 + 8 + 642 = 1174
// wide, so it starts at (1366 - 1174) / 2 = 96, and 418 high, so at 175.
TEST(WindowPairPlacement, PlacesOnALaptopScreenExactly) {
  const WindowPairPlacement placement =
      PlaceWindowPair({0, 0, 1366, 768}, DIALOG, PictureScreenChoice::Visual, 2, PictureFrameOf);
  EXPECT_EQ(Describe(placement.dialog), "524x405+96+175");
  EXPECT_EQ(Describe(placement.picture), "642x418+628+175");
}

// Screens too small for the pair side by side even at zoom 1: one above the
// other where that fits, else side by side and moved onto the screen.
TEST(WindowPairPlacement, WhereNothingFitsBesideTheDialogTheWindowsStillStartOnTheScreen) {
  const struct {
    PlacementRect workArea;
    PictureScreenChoice screens;
    bool bStacked;
  } cases[] = {
      {{0, 0, 800, 768}, PictureScreenChoice::Visual, true},   // 524 + 8 + 322 = 854 is too wide
      {{0, 0, 1024, 768}, PictureScreenChoice::Both, true},    // 524 + 8 + 642 = 1174
      {{0, 0, 800, 600}, PictureScreenChoice::Visual, false},  // 405 + 8 + 250 = 663 is too high
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.workArea));
    const WindowPairPlacement placement = PlaceWindowPair(c.workArea, DIALOG, c.screens, 2, PictureFrameOf);
    EXPECT_EQ(placement.nZoom, 1);
    EXPECT_TRUE(LiesWithin(placement.dialog, c.workArea)) << Describe(placement.dialog);
    EXPECT_TRUE(LiesWithin(placement.picture, c.workArea)) << Describe(placement.picture);
    EXPECT_EQ(!Overlap(placement.dialog, placement.picture), c.bStacked);
    if (c.bStacked) {
      EXPECT_EQ(placement.picture.top, placement.dialog.top + DIALOG.height + PLACE_BESIDE_GAP);
    }
  }
}

// The picture window after a change of zoom or screens, with the pair as it
// starts on each screen; "none" is a zoom refused.
TEST(PictureWindowPlacement, StaysOnTheScreenOrIsRefused) {
  const PlacementRect laptop = {0, 0, 1366, 768};
  const PlacementRect laptopDialog = {96, 175, 524, 405};
  const PlacementRect laptopPicture = {628, 175, 642, 418};
  const PlacementRect wide = {0, 0, 1920, 1080};
  const PlacementRect wideDialog = {373, 331, 524, 405};
  const PlacementRect widePicture = {905, 331, 642, 418};
  const struct {
    const char* what;
    PlacementRect workArea, dialog, current;
    PlacementSize newSize;
    const char* expected;
  } cases[] = {
      {"laptop, zoom 1", laptop, laptopDialog, laptopPicture, {322, 250}, "322x250+628+175"},
      {"laptop, zoom 3: moved left over the dialog", laptop, laptopDialog, laptopPicture, {962, 586},
       "962x586+404+175"},
      {"laptop, zoom 4: moved up and left", laptop, laptopDialog, laptopPicture, {1282, 754}, "1282x754+84+14"},
      {"laptop, both at zoom 2", laptop, laptopDialog, laptopPicture, {1282, 418}, "1282x418+84+175"},
      {"laptop, both at zoom 3", laptop, laptopDialog, laptopPicture, {1922, 586}, "none"},
      {"wide, zoom 3: stays", wide, wideDialog, widePicture, {962, 586}, "962x586+905+331"},
      {"wide, zoom 4: moved up", wide, wideDialog, widePicture, {1282, 754}, "1282x754+638+326"},
      {"wide, both at zoom 2: moved left", wide, wideDialog, widePicture,
       {1282, 418}, "1282x418+638+331"},
      {"wide, both at zoom 4", wide, wideDialog, widePicture, {2562, 754}, "none"},
      {"moved by the user to the right edge, then zoom 3: beside the dialog", wide, wideDialog,
       {1270, 331, 642, 418}, {962, 586}, "962x586+905+331"},
      {"left of the dialog, then zoom 2: stays", wide, {1000, 300, 524, 405}, {10, 300, 642, 418},
       {642, 418}, "642x418+10+300"},
      {"no room right of the dialog: left of it", wide, {1300, 300, 524, 405}, {1000, 300, 322, 250},
       {642, 418}, "642x418+650+300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<PlacementRect> place = PlacePictureWindow(c.workArea, c.dialog, c.current, c.newSize);
    EXPECT_EQ(place ? Describe(*place) : "none", c.expected);
    if (place) {
      EXPECT_TRUE(LiesWithin(*place, c.workArea));
    }
  }
}

TEST(PictureWindowPlacement, LargestZoomThatFitsTheScreens) {
  const struct {
    PlacementRect workArea;
    PictureScreenChoice screens;
    int nExpected;
  } cases[] = {
      {{0, 0, 1366, 768}, PictureScreenChoice::Visual, 4},  // 1282 x 754
      {{0, 0, 1366, 768}, PictureScreenChoice::Both, 2},
      {{0, 0, 1024, 768}, PictureScreenChoice::Visual, 3},
      {{0, 0, 1024, 768}, PictureScreenChoice::Both, 1},
      {{0, 0, 1920, 1080}, PictureScreenChoice::Both, 2},   // zoom 3 is 1922 wide
      {{0, 0, 1280, 1024}, PictureScreenChoice::Visual, 3},
      {{0, 0, 600, 400}, PictureScreenChoice::Both, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LargestZoomThatFits(c.workArea, c.screens, 4, PictureFrameOf), c.nExpected) << Describe(c.workArea);
  }
}

}  // namespace
