#pragma once
// When the picture window previews Move: while its menu item is highlighted,
// and, once it has been, while the offsets are typed in the dialog, so that
// the preview follows the fields as Repeat's copies do. Anything else the
// user turns to ends it.

enum class MovePreviewEvent {
  MoveHighlighted,
  OtherItemHighlighted,
  MenuClosed,
  OffsetsTyped,
  OtherFieldTyped,
  // The selection, the picture or its commands changed, or an edit was made.
  SomethingElseChanged,
};

struct MovePreviewState {
  // Move was the last item highlighted and nothing else came between.
  bool bFollowsOffsets = false;
  bool bShown = false;

  bool operator==(const MovePreviewState&) const = default;
};

MovePreviewState NextMovePreviewState(MovePreviewState state, MovePreviewEvent event);
