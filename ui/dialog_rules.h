#pragma once
// The fixed parts of the main dialog that need no window: its start-up text,
// the fields of the repeat request, the repeat controls, the About command
// and the icon position.

#include <array>

#include "document/repeat_fields.h"
#include "platform/core/types.h"
#include "ui/resources/resource_ids.h"

inline constexpr const char* NO_COMMAND_SELECTED_TEXT = "No command selected";

// The entry field of each repeat field, in the order of the fields.
inline constexpr std::array<int, REPEAT_FIELD_COUNT> REPEAT_FIELD_CONTROL_IDS{
    IDC_X_OFFSET, IDC_Y_OFFSET, IDC_MIN_X, IDC_MAX_X, IDC_MIN_Y, IDC_MAX_Y, IDC_MAX_REPETITIONS,
};

constexpr int ControlIdOf(RepeatField field) { return REPEAT_FIELD_CONTROL_IDS[IndexOf(field)]; }

// The controls EnableRepeatControls switches, in its order: labels, fields, button.
inline constexpr std::array<int, 15> REPEAT_CONTROL_IDS{
    IDC_X_OFFSET_LABEL, IDC_Y_OFFSET_LABEL, IDC_MIN_X_LABEL, IDC_MAX_X_LABEL,
    IDC_MIN_Y_LABEL,    IDC_MAX_Y_LABEL,    IDC_MAX_REPETITIONS_LABEL,
    IDC_X_OFFSET,       IDC_Y_OFFSET,       IDC_MIN_X,       IDC_MAX_X,
    IDC_MIN_Y,          IDC_MAX_Y,          IDC_MAX_REPETITIONS,
    IDC_REPEAT,
};

// The window system keeps the low four bits of a system command for itself.
bool IsAboutBoxCommand(UINT nID);

struct IconPosition {
  int x;
  int y;
};

// Top-left corner that centres the icon in the client area of the minimized window.
IconPosition GetMinimizedIconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight);
