#include "ui/move_preview_rule.h"

MovePreviewState NextMovePreviewState(MovePreviewState state, MovePreviewEvent event) {
  switch (event) {
    case MovePreviewEvent::MoveHighlighted:
      return {true, true};
    case MovePreviewEvent::MenuClosed:
      // The closed menu takes its preview with it; typed offsets bring it back.
      return {state.bFollowsOffsets, false};
    case MovePreviewEvent::OffsetsTyped:
      return {state.bFollowsOffsets, state.bFollowsOffsets};
    case MovePreviewEvent::OtherItemHighlighted:
    case MovePreviewEvent::OtherFieldTyped:
    case MovePreviewEvent::SomethingElseChanged:
      return {};
  }
  return {};
}
