#pragma once
// The texts of undo and redo: the Edit menu's items, which say what they
// would undo or redo, and the Information field's result sentences.

#include <cstdint>
#include <string>

struct RepetitionStep;

// "&Undo Repetition (3 copies)\tCtrl+Z"; without a step, "&Undo\tCtrl+Z"
// for the item that is then disabled.
std::string FormatUndoMenuText(const RepetitionStep* pStep);
std::string FormatRedoMenuText(const RepetitionStep* pStep);

// "3 copies", "1 copy".
std::string FormatCopyCount(std::int64_t nCount);

// The result sentence followed by the saved or not-saved sentence.
std::string FormatUndoResult(std::int32_t nCount, bool bSaved);
std::string FormatRedoResult(std::int32_t nCount, bool bSaved);

constexpr const char* NOTHING_TO_UNDO_TEXT = "There is no repetition to undo.";
constexpr const char* NOTHING_TO_REDO_TEXT = "There is no repetition to redo.";
constexpr const char* REDO_CANCELLED_TEXT = "The redo was cancelled. The picture has not been changed.";
constexpr const char* REDO_OUT_OF_MEMORY_TEXT =
    "Quorvel ran out of memory redoing the repetition. The picture has not been changed.";
