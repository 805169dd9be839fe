#pragma once
// The picture window's Edit menu items, which say what they would undo or redo.

#include <string>

struct RepetitionStep;

// "&Undo Repetition (3 copies)\tCtrl+Z"; without a step, "&Undo\tCtrl+Z"
// for the item that is then disabled.
std::string FormatUndoMenuText(const RepetitionStep* pStep);
std::string FormatRedoMenuText(const RepetitionStep* pStep);
