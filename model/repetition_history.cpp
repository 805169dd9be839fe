#include "model/repetition_history.h"

#include <cstdint>
#include <new>
#include <optional>

#include "model/pic_command_list.h"
#include "model/repetition_loop.h"
#include "model/run_plan.h"
#include "system/exceptions.h"

namespace {

// Removes the first nCopies copies of the step's run; false when the list does not hold them.
bool RemoveCopies(CPicCommandList& list, const RepetitionStep& step, std::int32_t nCopies) {
  const std::int64_t nFirst = std::int64_t{step.nSourceIndex} + step.nLength;
  const std::int64_t nCommands = std::int64_t{nCopies} * step.nLength;
  if (nFirst > INT32_MAX || nCommands > INT32_MAX) return false;
  return list.RemoveCommands(static_cast<std::int32_t>(nFirst), static_cast<std::int32_t>(nCommands));
}

}  // namespace

RedoResult CRepetitionHistory::RedoEdit(CPicCommandList& list, const EditStep& step) {
  try {
    if (!ApplyEdit(list, step)) return RedoResult::Nothing;
  } catch (const CMemoryException&) {
    return RedoResult::OutOfMemory;
  } catch (const std::bad_alloc&) {
    return RedoResult::OutOfMemory;
  }
  ++m_nDone;
  return RedoResult::Redone;
}

void CRepetitionHistory::Clear() {
  m_steps.clear();
  m_nDone = 0;
}

void CRepetitionHistory::Record(const RepetitionStep& step) {
  m_steps.resize(m_nDone);
  m_steps.emplace_back(step);
  m_nDone = m_steps.size();
}

void CRepetitionHistory::Record(EditStep step) {
  m_steps.resize(m_nDone);
  m_steps.emplace_back(std::move(step));
  m_nDone = m_steps.size();
}

const RepetitionStep* CRepetitionHistory::GetUndoStep() const {
  return m_nDone == 0 ? nullptr : std::get_if<RepetitionStep>(&m_steps[m_nDone - 1]);
}

const RepetitionStep* CRepetitionHistory::GetRedoStep() const {
  return m_nDone == m_steps.size() ? nullptr : std::get_if<RepetitionStep>(&m_steps[m_nDone]);
}

const EditStep* CRepetitionHistory::GetUndoEdit() const {
  return m_nDone == 0 ? nullptr : std::get_if<EditStep>(&m_steps[m_nDone - 1]);
}

const EditStep* CRepetitionHistory::GetRedoEdit() const {
  return m_nDone == m_steps.size() ? nullptr : std::get_if<EditStep>(&m_steps[m_nDone]);
}

bool CRepetitionHistory::Undo(CPicCommandList& list) {
  if (const EditStep* pEdit = GetUndoEdit()) {
    if (!RevertEdit(list, *pEdit)) return false;
    --m_nDone;
    return true;
  }
  const RepetitionStep* pStep = GetUndoStep();
  if (pStep == nullptr || !RemoveCopies(list, *pStep, pStep->nCount)) return false;
  --m_nDone;
  return true;
}

RedoResult CRepetitionHistory::Redo(CPicCommandList& list, CRepetitionProgress* pProgress) {
  if (const EditStep* pEdit = GetRedoEdit()) return RedoEdit(list, *pEdit);
  const RepetitionStep* pStep = GetRedoStep();
  if (pStep == nullptr) return RedoResult::Nothing;
  std::optional<RunPlan> plan;
  try {
    plan = PlanRun(list, CommandRun{pStep->nSourceIndex, pStep->nLength});
  } catch (const CMemoryException&) {
    return RedoResult::OutOfMemory;
  }
  // The list always holds a step's source run; without it no copy is made.
  if (!plan) return RedoResult::Stopped;
  return Redo(list, *plan, pProgress);
}

RedoResult CRepetitionHistory::Redo(CPicCommandList& list, const RunPlan& plan, CRepetitionProgress* pProgress) {
  const RepetitionStep* pStep = GetRedoStep();
  if (pStep == nullptr) return RedoResult::Nothing;
  std::int32_t nMade = 0;
  RedoResult result = RedoResult::Redone;
  try {
    RepeatInSequence(list, pStep->nSourceIndex, plan, pStep->shift, pStep->nCount, pProgress, nMade);
    if (nMade < pStep->nCount) result = RedoResult::Stopped;
  } catch (const CMemoryException&) {
    result = RedoResult::OutOfMemory;
  } catch (const std::bad_alloc&) {
    result = RedoResult::OutOfMemory;
  }
  if (result != RedoResult::Redone) {
    RemoveCopies(list, *pStep, nMade);
    return result;
  }
  ++m_nDone;
  return result;
}
