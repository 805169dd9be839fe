// Window placement in screen pixels: beside another window, a frame window's
// outer size around its view, a status row shared by weights, and lying on
// a work area.

#include <gtest/gtest.h>

#include "platform/core/window_placement.h"

#include <vector>

namespace {

TEST(PlaceBeside, RightOfTheOtherWindowUnlessTheScreenEndsFirst) {
  const PlacementRect screen = {0, 0, 1920, 1080};
  const struct {
    const char* name;
    PlacementRect other;
    int nWidth;
    PlacementRect screen;
    int x, y;
  } cases[] = {
      {"room to the right", {100, 50, 500, 400}, 660, screen, 608, 50},
      {"exactly room", {100, 50, 500, 400}, 1312, screen, 608, 50},
      {"pulled back onto the screen", {1000, 20, 500, 400}, 660, screen, 1260, 20},
      {"wider than the screen", {100, 20, 500, 400}, 2500, screen, 0, 20},
      {"screen not at the origin", {2000, 30, 500, 400}, 660, {1920, 0, 1280, 1024}, 2508, 30},
      {"second screen, pulled back", {2500, 30, 500, 400}, 660, {1920, 0, 1280, 1024}, 2540, 30},
  };
  for (const auto& test : cases) {
    const PlacementPoint place = PlaceBeside(test.other, test.nWidth, test.screen);
    EXPECT_EQ(place.x, test.x) << test.name;
    EXPECT_EQ(place.y, test.y) << test.name;
  }
}

TEST(MarginsBetween, IsWhatTheOuterRectangleAddsOnEachSide) {
  const struct {
    PlacementRect outer, inside;
    int left, top, right, bottom;
  } cases[] = {
      {{100, 50, 660, 420}, {104, 80, 652, 386}, 4, 30, 4, 4},  // a title bar and thin borders
      {{100, 50, 640, 380}, {100, 50, 640, 380}, 0, 0, 0, 0},   // not known yet: no frame
      {{-8, -30, 200, 100}, {-4, 0, 192, 66}, 4, 30, 4, 4},      // partly off the screen
      {{10, 10, 100, 100}, {5, 5, 120, 120}, 0, 0, 0, 0},        // an inside beyond the outer counts as none
  };
  for (const auto& test : cases) {
    const FrameMargins margins = MarginsBetween(test.outer, test.inside);
    EXPECT_EQ(margins.left, test.left);
    EXPECT_EQ(margins.top, test.top);
    EXPECT_EQ(margins.right, test.right);
    EXPECT_EQ(margins.bottom, test.bottom);
  }
}

TEST(FrameOuterSizeFor, AddsTheBarsAboveAndBelowAndTheFrameAround) {
  const struct {
    PlacementSize view;
    int nMenuBar, nStatusBar;
    FrameMargins frame;
    PlacementSize expected;
  } cases[] = {
      {{640, 168}, 0, 0, {}, {640, 168}},
      {{640, 168}, 22, 48, {}, {640, 238}},
      {{1280, 672}, 22, 48, {4, 30, 4, 4}, {1288, 776}},
      {{320, 168}, 44, 96, {1, 20, 1, 1}, {322, 329}},  // a narrow view: the bars wrap onto more lines
  };
  for (const auto& test : cases) {
    EXPECT_EQ(FrameOuterSizeFor(test.view, test.nMenuBar, test.nStatusBar, test.frame), test.expected)
        << test.view.width << " x " << test.view.height;
  }
}

TEST(ShareRowByWeights, SharesWhatTheSpacingLeavesAndGivesTheRestToTheLast) {
  const struct {
    int nWidth, nSpacing;
    std::vector<int> weights;
    std::vector<int> expected;
  } cases[] = {
      {100, 0, {1}, {100}},
      {102, 2, {1, 1}, {50, 50}},
      {100, 2, {1, 2}, {32, 66}},
      {101, 0, {1, 1, 1}, {33, 33, 35}},
      {636, 2, {1, 2}, {211, 423}},
      {10, 20, {1, 1}, {0, 0}},  // narrower than the spacing
      {90, 0, {0, -3}, {45, 45}},  // weights below 1 count as 1
      {90, 0, {}, {}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ShareRowByWeights(test.nWidth, test.nSpacing, test.weights), test.expected) << test.nWidth;
  }
}

TEST(LiesWithinAndMoveWithin, AWindowOffTheAreaMovesAsLittleAsItMust) {
  const PlacementRect area = {0, 0, 1366, 740};  // a laptop screen less its panel
  const struct {
    const char* name;
    PlacementRect outer;
    bool bWithin;
    PlacementPoint moved;
  } cases[] = {
      {"inside", {100, 50, 648, 420}, true, {100, 50}},
      {"exactly the area", {0, 0, 1366, 740}, true, {0, 0}},
      {"off the right edge", {900, 50, 648, 420}, false, {718, 50}},
      {"off the bottom", {100, 500, 648, 420}, false, {100, 320}},
      {"off the left and the top", {-20, -10, 648, 420}, false, {0, 0}},
      {"wider than the area", {300, 50, 1400, 420}, false, {0, 50}},
      {"higher than the area", {100, 200, 648, 800}, false, {100, 0}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(LiesWithin(test.outer, area), test.bWithin) << test.name;
    EXPECT_EQ(MoveWithin(test.outer, area), test.moved) << test.name;
  }
  const PlacementRect second = {1920, 0, 1280, 1024};
  EXPECT_EQ(MoveWithin({100, 50, 648, 420}, second), (PlacementPoint{1920, 50})) << "onto a screen right of the first";
}

}  // namespace
