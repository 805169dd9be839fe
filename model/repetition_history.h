#pragma once
// The repeat requests and the edits made on the open picture since it was
// opened, in the order made, for undo and redo. A repetition keeps the
// request's source run and numbers, never the picture: undoing removes the
// step's copies, redoing makes them again from the same source, which the
// list then holds exactly as when the request ran, so the copies come out
// byte for byte the same. An edit keeps the commands it replaced and those
// it put in their place.

#include <cstdint>
#include <variant>
#include <vector>

#include "model/edit_step.h"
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
  // A request that made copies, or an edit; the steps undone before it are
  // dropped, as they were made on a picture that no longer is.
  void Record(const RepetitionStep& step);
  void Record(EditStep step);

  // The repetition that Undo or Redo would act on, or nullptr when there is
  // none or the step is an edit.
  const RepetitionStep* GetUndoStep() const;
  const RepetitionStep* GetRedoStep() const;
  // The same for an edit.
  const EditStep* GetUndoEdit() const;
  const EditStep* GetRedoEdit() const;
  bool CanUndo() const { return m_nDone > 0; }
  bool CanRedo() const { return m_nDone < m_steps.size(); }

  // Removes the copies of the last step that is done, or reverts its edit.
  // False, with nothing changed, when there is none or the list does not
  // hold its commands. Raises CMemoryException for an edit, with nothing changed.
  bool Undo(CPicCommandList& list);
  // Makes the copies of the first undone step again, reporting to pProgress
  // (which may be nullptr). A loop that stops short, stopped by the progress or
  // by exhausted memory, takes its copies out again: the list and the step
  // stay as they were. An edit is made again, or, when memory runs out, not.
  RedoResult Redo(CPicCommandList& list, CRepetitionProgress* pProgress);
  // The same with the plan of the step's run, made of the list as it now is.
  RedoResult Redo(CPicCommandList& list, const RunPlan& plan, CRepetitionProgress* pProgress);

private:
  RedoResult RedoEdit(CPicCommandList& list, const EditStep& step);

  std::vector<std::variant<RepetitionStep, EditStep>> m_steps;
  std::size_t m_nDone = 0;  // the steps before this one are done, the rest undone
};
