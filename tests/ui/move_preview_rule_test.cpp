#include "ui/move_preview_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(NextMovePreviewState, ThePreviewFollowsTheOffsetsOnceMoveWasHighlightedUntilTheUserTurnsElsewhere) {
  using enum MovePreviewEvent;
  const struct {
    const char* name;
    std::vector<MovePreviewEvent> events;
    MovePreviewState expected;
  } cases[] = {
      {"highlighted", {MoveHighlighted}, {true, true}},
      {"menu closed", {MoveHighlighted, MenuClosed}, {true, false}},
      {"offsets typed after", {MoveHighlighted, MenuClosed, OffsetsTyped}, {true, true}},
      {"typed on and on", {MoveHighlighted, MenuClosed, OffsetsTyped, OffsetsTyped}, {true, true}},
      {"offsets typed, never highlighted", {OffsetsTyped}, {false, false}},
      {"another item after", {MoveHighlighted, OtherItemHighlighted, MenuClosed, OffsetsTyped}, {false, false}},
      {"another field typed", {MoveHighlighted, MenuClosed, OffsetsTyped, OtherFieldTyped}, {false, false}},
      {"other field, then offsets", {MoveHighlighted, MenuClosed, OtherFieldTyped, OffsetsTyped}, {false, false}},
      {"selection changed", {MoveHighlighted, MenuClosed, SomethingElseChanged, OffsetsTyped}, {false, false}},
      {"highlighted again", {MoveHighlighted, MenuClosed, SomethingElseChanged, MoveHighlighted}, {true, true}},
      {"menu closed while following", {MoveHighlighted, MenuClosed, OffsetsTyped, MenuClosed}, {true, false}},
  };
  for (const auto& c : cases) {
    MovePreviewState state;
    for (const MovePreviewEvent event : c.events) state = NextMovePreviewState(state, event);
    EXPECT_EQ(state, c.expected) << c.name;
  }
}

}  // namespace
