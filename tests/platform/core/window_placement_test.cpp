// Window placement in screen pixels: a frame window's outer size around its
// view, a status row shared by weights, and lying on a work area.

#include <gtest/gtest.h>

#include "platform/core/window_placement.h"

#include <vector>

namespace {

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
