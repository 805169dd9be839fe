#pragma once
// The loop of a repeat request: the first copy is made from the source run
// of commands (often a run of one), each later one from the copy before it,
// each inserted directly behind the run it was made from, until a copy is
// refused, the maximum is reached or whoever follows the progress stops it.
// The same loop makes the copies of a preview on scratch storage.

#include <algorithm>
#include <cstdint>

#include "model/repetition_rules.h"
#include "model/run_plan.h"

class CPicCommandList;

// Told every REPORT_INTERVAL copies how far a loop has got.
class CRepetitionProgress {
public:
  // A power of two: rare enough that a report costs nothing measurable, often
  // enough that a loop of a few milliseconds reports.
  static constexpr std::int32_t REPORT_INTERVAL = 4096;

  virtual ~CRepetitionProgress() = default;
  // False stops the loop after the copy just made. A loop that reaches its
  // maximum ends without a last report.
  virtual bool Continue(std::int32_t nCount, std::int64_t nByteSize) = 0;
  // Whether the loop is to stop before its first copy: asked once, as it begins.
  virtual bool IsStopRequested() const { return false; }
  // The loop that reported has ended, whichever way.
  virtual void OnLoopEnded() {}
};

enum class RepetitionEnd { Refused, Maximum, Stopped };

// Runs the loop over wherever the copies go. Copies offers
//   bool AddNextCopy(const RepeatShift&): the next copy from the one before, false when it is refused;
//   std::int64_t GetByteSize() const: the picture's size with the copies made so far.
// Counts into nCount, which starts at 0, so that a caller that catches
// exhausted memory (CMemoryException) still knows how many copies exist.
// pProgress may be nullptr.
template <class Copies>
RepetitionEnd MakeCopiesInSequence(Copies& copies, const RepeatShift& shift, std::int32_t nMaxCopies,
                                   CRepetitionProgress* pProgress, std::int32_t& nCount) {
  nCount = 0;
  if (pProgress && nMaxCopies > 0 && pProgress->IsStopRequested()) return RepetitionEnd::Stopped;
  while (nCount < nMaxCopies) {
    // The inner loop runs to the next report without a test of its own, so
    // following the progress costs the copies nothing.
    const std::int32_t nStop =
        pProgress ? std::min(nMaxCopies, nCount + CRepetitionProgress::REPORT_INTERVAL) : nMaxCopies;
    for (; nCount < nStop; ++nCount) {
      if (!copies.AddNextCopy(shift)) return RepetitionEnd::Refused;
    }
    if (pProgress && nCount < nMaxCopies && !pProgress->Continue(nCount, copies.GetByteSize())) {
      return RepetitionEnd::Stopped;
    }
  }
  return RepetitionEnd::Maximum;
}

// The loop with the copies going into the list, behind the run from nFirst
// on that the plan, made of the list as it now is, describes; nCount counts
// copies of the whole run.
RepetitionEnd RepeatInSequence(CPicCommandList& list, std::int32_t nFirst, const RunPlan& plan,
                               const RepeatShift& shift, std::int32_t nMaxCopies, CRepetitionProgress* pProgress,
                               std::int32_t& nCount);
// The same for a run that it plans first. A run that does not lie in the list is refused.
RepetitionEnd RepeatInSequence(CPicCommandList& list, CommandRun run, const RepeatShift& shift,
                               std::int32_t nMaxCopies, CRepetitionProgress* pProgress, std::int32_t& nCount);
// The same for the run of the one command at nSourceIndex.
RepetitionEnd RepeatInSequence(CPicCommandList& list, std::int32_t nSourceIndex, const RepeatShift& shift,
                               std::int32_t nMaxCopies, CRepetitionProgress* pProgress, std::int32_t& nCount);
