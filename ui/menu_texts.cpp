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

const char* EditKindName(EditKind kind) {
  switch (kind) {
    case EditKind::Delete: return "Delete";
    case EditKind::Move: return "Move";
    case EditKind::Mirror: return "Mirror";
    case EditKind::Paste: return "Paste";
  }
  return "";
}

std::string FormatEditMenuText(const char* verb, const EditStep& step, const char* key) {
  const std::int32_t nCount = step.kind == EditKind::Paste ? step.nInsertedCommands : step.nRemovedCommands;
  return std::string(verb) + " " + EditKindName(step.kind) + " (" + FormatCommandCount(nCount) + ")\t" + key;
}

}  // namespace

std::string FormatUndoMenuText(const RepetitionStep* pStep) { return FormatMenuText("&Undo", pStep, UNDO_KEY_NAME); }

std::string FormatRedoMenuText(const RepetitionStep* pStep) { return FormatMenuText("&Redo", pStep, REDO_KEY_NAME); }

std::string FormatUndoEditMenuText(const EditStep& step) { return FormatEditMenuText("&Undo", step, UNDO_KEY_NAME); }

std::string FormatRedoEditMenuText(const EditStep& step) { return FormatEditMenuText("&Redo", step, REDO_KEY_NAME); }
