#include "ui/menu_texts.h"

#include "document/count_text.h"
#include "model/repetition_history.h"
#include "ui/resources/accelerator_tables.h"

namespace {

std::string FormatMenuText(const char* verb, const RepetitionStep* pStep, const char* key) {
  std::string text = verb;
  if (pStep != nullptr) text += " Repetition (" + FormatCopyCount(pStep->nCount) + ")";
  return text + "\t" + key;
}

}  // namespace

std::string FormatUndoMenuText(const RepetitionStep* pStep) { return FormatMenuText("&Undo", pStep, UNDO_KEY_NAME); }

std::string FormatRedoMenuText(const RepetitionStep* pStep) { return FormatMenuText("&Redo", pStep, REDO_KEY_NAME); }
