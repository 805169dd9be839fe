#pragma once
// The repeat requests made on the open picture since it was opened, for undo
// and redo. A step keeps the request's source run and numbers, never the picture:
// undoing removes the step's copies, redoing makes them again from the same
// source, which the list then holds exactly as when the request ran, so the
// copies come out byte for byte the same.

#include <cstdint>
#include <vector>

#include "model/repetition_rules.h"

class CPicCommandList;
class CRepetitionProgress;
struct RunPlan;

struct RepetitionStep {
  std::int32_t nSourceIndex;  // the run's first command
  RepeatShift shift;
  std::int32_t nCount;        // the copies of the run the request made, behind it
  std::int32_t nLength = 1;   // the run's commands

  // The commands that the copies are, directly behind the run.
  std::int64_t GetCopiedCommands() const { return std::int64_t{nCount} * nLength; }
};

enum class RedoResult { Redone, Stopped, OutOfMemory, Nothing };

class CRepetitionHistory {
public:
  void Clear();
  // A request that made copies; the steps undone before it are dropped, as
  // their copies were made on a picture that no longer is.
  void Record(const RepetitionStep& step);

  // The step that Undo or Redo would act on, or nullptr.
  const RepetitionStep* GetUndoStep() const;
  const RepetitionStep* GetRedoStep() const;

  // Removes the copies of the last step that is done. False, with nothing
  // changed, when there is none or the list does not hold that many commands.
  bool Undo(CPicCommandList& list);
  // Makes the copies of the first undone step again, reporting to pProgress
  // (which may be nullptr). A loop that stops short, stopped by the progress or
  // by exhausted memory, takes its copies out again: the list and the step
  // stay as they were.
  RedoResult Redo(CPicCommandList& list, CRepetitionProgress* pProgress);
  // The same with the plan of the step's run, made of the list as it now is.
  RedoResult Redo(CPicCommandList& list, const RunPlan& plan, CRepetitionProgress* pProgress);

private:
  std::vector<RepetitionStep> m_steps;
  std::size_t m_nDone = 0;  // the steps before this one are done, the rest undone
};
