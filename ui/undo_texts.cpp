/*
 * Words the menu items and result sentences of undo and redo, with FormatCopyCount giving the
 * number the same form in each.
 */
#include "ui/undo_texts.h"

#include "model/repetition_history.h"
#include "ui/repeat_request.h"

namespace {

std::string FormatMenuText(const char* verb, const RepetitionStep* pStep, const char* key) {
  std::string text = verb;
  // A null step leaves the bare verb and its key.
  if (pStep != nullptr) text += " Repetition (" + FormatCopyCount(pStep->nCount) + ")";
  // The tab makes a Windows menu set the key apart from the item's name.
  return text + "\t" + key;
}

}  // namespace

std::string FormatCopyCount(std::int64_t nCount) {
  // Only 1 is singular; 0 gives "0 copies".
  return std::to_string(nCount) + (nCount == 1 ? " copy" : " copies");
}

std::string FormatUndoMenuText(const RepetitionStep* pStep) { return FormatMenuText("&Undo", pStep, "Ctrl+Z"); }

std::string FormatRedoMenuText(const RepetitionStep* pStep) { return FormatMenuText("&Redo", pStep, "Ctrl+Y"); }

std::string FormatUndoResult(std::int32_t nCount, bool bSaved) {
  return "The last repetition (" + FormatCopyCount(nCount) + ") was undone." + FormatSaveSentence(bSaved);
}

std::string FormatRedoResult(std::int32_t nCount, bool bSaved) {
  return "The repetition (" + FormatCopyCount(nCount) + ") was redone." + FormatSaveSentence(bSaved);
}
