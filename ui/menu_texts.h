#pragma once
// The picture window's Edit menu items, which say what they would undo or redo.

#include <string>

struct EditStep;
struct RepetitionStep;

// "&Undo Repetition (3 copies)\tCtrl+Z"; without a step, "&Undo\tCtrl+Z"
// for the item that is then disabled.
std::string FormatUndoMenuText(const RepetitionStep* pStep);
std::string FormatRedoMenuText(const RepetitionStep* pStep);

// "&Undo Move (2 commands)\tCtrl+Z", "&Redo Paste (5 commands)\tCtrl+Y".
std::string FormatUndoEditMenuText(const EditStep& step);
std::string FormatRedoEditMenuText(const EditStep& step);
