#include "model/repetition_loop.h"

#include "model/pic_command_list.h"

namespace {

// Each copy is made from the one before and inserted directly behind it.
class CListCopies {
public:
  CListCopies(CPicCommandList& list, const RunPlan& plan, std::int32_t nSourceIndex)
      : m_list(list), m_plan(plan), m_nSourceIndex(nSourceIndex) {}

  bool AddNextCopy(const RepeatShift& shift) {
    if (!m_list.RepeatRun(m_nSourceIndex, m_plan, shift)) return false;
    m_nSourceIndex += m_plan.GetLength();
    return true;
  }
  std::int64_t GetByteSize() const { return m_list.GetByteSize(); }

private:
  CPicCommandList& m_list;
  const RunPlan& m_plan;
  std::int32_t m_nSourceIndex;
};

}  // namespace

RepetitionEnd RepeatInSequence(CPicCommandList& list, std::int32_t nFirst, const RunPlan& plan,
                               const RepeatShift& shift, std::int32_t nMaxCopies, CRepetitionProgress* pProgress,
                               std::int32_t& nCount) {
  CListCopies copies(list, plan, nFirst);
  return MakeCopiesInSequence(copies, shift, nMaxCopies, pProgress, nCount);
}

RepetitionEnd RepeatInSequence(CPicCommandList& list, CommandRun run, const RepeatShift& shift,
                               std::int32_t nMaxCopies, CRepetitionProgress* pProgress, std::int32_t& nCount) {
  nCount = 0;
  const std::optional<RunPlan> plan = PlanRun(list, run);
  if (!plan) return nMaxCopies > 0 ? RepetitionEnd::Refused : RepetitionEnd::Maximum;
  return RepeatInSequence(list, run.nFirst, *plan, shift, nMaxCopies, pProgress, nCount);
}

RepetitionEnd RepeatInSequence(CPicCommandList& list, std::int32_t nSourceIndex, const RepeatShift& shift,
                               std::int32_t nMaxCopies, CRepetitionProgress* pProgress, std::int32_t& nCount) {
  return RepeatInSequence(list, CommandRun{nSourceIndex, 1}, shift, nMaxCopies, pProgress, nCount);
}
