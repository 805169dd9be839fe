#include "model/repetition_preview.h"

#include <algorithm>
#include <utility>

#include "model/pic_command.h"
#include "model/repetition_count.h"
#include "model/repetition_loop.h"
#include "model/run_copy_rule.h"

namespace {

// The copies as the list would hold them, each made from the one before.
class CScratchCopies {
public:
  CScratchCopies(const RunPlan& plan, std::vector<std::uint8_t> source, std::int64_t nPictureSize,
                 PreviewCopies& copies)
      : m_run(CopyShapeOf(plan)),
        m_previous(std::move(source)),
        m_next(m_previous.size()),
        m_nByteSize(nPictureSize),
        m_copies(copies) {}

  bool AddNextCopy(const RepeatShift& shift) {
    if (!MakeRunCopy(m_run, m_nByteSize, shift, m_previous, m_next)) return false;
    m_nByteSize += m_run.nBytesPerCopy;
    m_copies.arguments.insert(m_copies.arguments.end(), m_next.begin(), m_next.end());
    m_previous.swap(m_next);
    return true;
  }
  std::int64_t GetByteSize() const { return m_nByteSize; }

private:
  RunCopyShape m_run;
  std::vector<std::uint8_t> m_previous;
  std::vector<std::uint8_t> m_next;
  std::int64_t m_nByteSize;
  PreviewCopies& m_copies;
};

}  // namespace

PreviewCopies PreviewRepetitions(const RunPlan& plan, const CPicCommand& first, std::int64_t nPictureSize,
                                 const RepeatShift& shift, std::int32_t nMaxRepetitions, std::int32_t nCap) {
  PreviewCopies copies;
  std::vector<std::uint8_t> source;
  if (!GatherRunArguments(plan, first, source)) return copies;
  copies.commands = plan.commands;
  copies.nArgumentsPerCopy = plan.nArgumentCount;
  copies.nRepeatCount = CountRepetitions(plan, source, nPictureSize, shift, nMaxRepetitions);
  copies.nByteSizeAfterRepeat = nPictureSize + copies.nRepeatCount * plan.GetBytesPerCopy();
  const std::int32_t nKept = std::clamp(copies.nRepeatCount, 0, std::max(nCap, 0));
  copies.arguments.reserve(static_cast<std::size_t>(nKept) * source.size());
  CScratchCopies scratch(plan, std::move(source), nPictureSize, copies);
  MakeCopiesInSequence(scratch, shift, std::min(nMaxRepetitions, nCap), nullptr, copies.nCount);
  copies.bMoreThanCap = copies.nRepeatCount > copies.nCount;
  return copies;
}

PreviewCopies PreviewRepetitions(const CPicCommand& source, std::int64_t nPictureSize, const RepeatShift& shift,
                                 std::int32_t nMaxRepetitions, std::int32_t nCap) {
  const std::optional<RunPlan> plan = PlanCommands(source, 1, SOLID_PEN);
  return PreviewRepetitions(*plan, source, nPictureSize, shift, nMaxRepetitions, nCap);
}
