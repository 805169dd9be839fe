#pragma once
// The loop of a repeat request: the first copy is made from the source
// command, each later one from the copy before it, each inserted directly
// behind the command it was made from, until a copy is refused, the maximum
// is reached or whoever follows the progress stops it.

#include <cstdint>

#include "model/repetition_rules.h"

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
};

enum class RepetitionEnd { Refused, Maximum, Stopped };

// Counts into nCount, which starts at 0, so that a caller that catches
// exhausted memory (CMemoryException) still knows how many copies exist.
// pProgress may be nullptr.
RepetitionEnd RepeatInSequence(CPicCommandList& list, std::int32_t nSourceIndex, const RepeatShift& shift,
                               std::int32_t nMaxCopies, CRepetitionProgress* pProgress, std::int32_t& nCount);
