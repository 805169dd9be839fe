#pragma once
// Mirroring a run left to right or top to bottom, about the middle of the
// box round the run's own points, so that it stays where it is, or about
// the middle of the canvas. The drawing follows from the mirrored points;
// the interpreter's line and pen rounding is not symmetric, so it can differ
// from a mirror image of the old drawing by a pixel here and there.

#include <cstdint>

#include "model/run_transform.h"

enum class MirrorAxis { Horizontal, Vertical };  // left to right; top to bottom
enum class MirrorAbout { Run, Canvas };

// The map that mirrors the run's points, the first command read with
// penAtStart in effect; the run's own refusal when it has no whole points.
struct MirrorMapping {
  PointMap map;
  std::optional<EditRefusal> refusal;
};
MirrorMapping MirrorMapOf(const CommandSequence& run, std::uint8_t penAtStart, MirrorAxis axis, MirrorAbout about);

// The run mirrored. Raises CMemoryException.
RunEdit MirrorRun(const CommandSequence& run, std::uint8_t penAtStart, MirrorAxis axis, MirrorAbout about);
