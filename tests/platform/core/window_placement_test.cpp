// Where a window opens beside another on a screen.

#include <gtest/gtest.h>

#include "platform/core/window_placement.h"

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

}  // namespace
