#include "model/run_mirror.h"

#include <algorithm>

namespace {

// The lowest plus the highest of the run's coordinates on the axis: the
// sum that a point's mirror image and the point make.
std::int64_t BoundsSum(const RunPoints& read, MirrorAxis axis) {
  std::int64_t nLowest = INT64_MAX;
  std::int64_t nHighest = INT64_MIN;
  for (const PointedCommand& pointed : read.commands) {
    for (const CanvasPoint& point : pointed.points) {
      const std::int64_t n = axis == MirrorAxis::Horizontal ? point.x : point.y;
      nLowest = std::min(nLowest, n);
      nHighest = std::max(nHighest, n);
    }
  }
  return nLowest + nHighest;
}

}  // namespace

MirrorMapping MirrorMapOf(const CommandSequence& run, std::uint8_t penAtStart, MirrorAxis axis, MirrorAbout about) {
  const RunPoints read = ReadRunPoints(run, penAtStart);
  if (read.refusal) return {{}, read.refusal};
  const std::int64_t nSum = about == MirrorAbout::Canvas
                                ? (axis == MirrorAxis::Horizontal ? PICTURE_MAX_X : PICTURE_MAX_Y)
                                : BoundsSum(read, axis);
  if (axis == MirrorAxis::Horizontal) return {{-1, nSum, 1, 0}, std::nullopt};
  return {{1, 0, -1, nSum}, std::nullopt};
}

RunEdit MirrorRun(const CommandSequence& run, std::uint8_t penAtStart, MirrorAxis axis, MirrorAbout about) {
  const MirrorMapping mapping = MirrorMapOf(run, penAtStart, axis, about);
  if (mapping.refusal) return {{}, mapping.refusal};
  return TransformRun(run, penAtStart, mapping.map);
}
