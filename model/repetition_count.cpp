#include "model/repetition_count.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "model/run_copy_rule.h"

namespace {

// The steps after which k × offset comes back to 0 modulo 256: 256 over the
// largest power of two that divides the offset.
std::int32_t OffsetPeriod(std::int32_t nOffset) {
  const auto nLow = static_cast<std::uint32_t>(nOffset) & 0xFFu;
  return nLow == 0 ? 1 : 256 >> std::countr_zero(nLow);
}

// k × offset modulo 256, which is all that moving a coordinate reads of it.
std::int32_t TimesModulo256(std::int32_t nOffset, std::int32_t k) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(nOffset) * static_cast<std::uint32_t>(k)) & 0xFFu);
}

// The shift that moves the source straight to copy k.
RepeatShift ShiftOfCopy(const RepeatShift& shift, std::int32_t k) {
  RepeatShift moved = shift;
  moved.nXOffset = TimesModulo256(shift.nXOffset, k);
  moved.nYOffset = TimesModulo256(shift.nYOffset, k);
  return moved;
}

}  // namespace

std::int32_t CopyPeriod(const RepeatShift& shift) {
  // Both periods are powers of two, so the longer one is a multiple of the other.
  return std::max(OffsetPeriod(shift.nXOffset), OffsetPeriod(shift.nYOffset));
}

std::int32_t CountRepetitions(const RunPlan& plan, std::span<const std::uint8_t> sourceArguments,
                              std::int64_t nPictureSize, const RepeatShift& shift, std::int32_t nMaxRepetitions) {
  if (nMaxRepetitions <= 0 || sourceArguments.size() != static_cast<std::size_t>(plan.nArgumentCount)) return 0;
  const RunCopyShape run = CopyShapeOf(plan);
  const auto nLimit =
      static_cast<std::int32_t>(std::min<std::int64_t>(nMaxRepetitions, CopiesThatFit(nPictureSize, run.nBytesPerCopy)));
  const std::int32_t nTested = std::min(nLimit, CopyPeriod(shift));
  std::vector<std::uint8_t> scratch(sourceArguments.size());
  // Copy k is made straight from the source, in the picture as the k - 1
  // copies before it leave it.
  for (std::int32_t k = 1; k <= nTested; ++k) {
    const std::int64_t nSizeBefore = nPictureSize + (k - 1) * run.nBytesPerCopy;
    if (!MakeRunCopy(run, nSizeBefore, ShiftOfCopy(shift, k), sourceArguments, scratch)) return k - 1;
  }
  return nLimit;
}
