#pragma once
// The fixed parts of the main dialog that need no window: its start-up texts and
// field defaults, the repeat controls, the About command and the icon position.

#include <array>

#include "platform/core/types.h"
#include "ui/resources/resource_ids.h"

struct ControlText {
  int nControlId;
  const char* text;
};

inline constexpr const char* NO_COMMAND_SELECTED_TEXT = "No command selected";

// Set first on start-up, before the repeat controls are disabled.
inline constexpr std::array<ControlText, 2> START_TEXTS{{
    {IDC_HEX_CODE, NO_COMMAND_SELECTED_TEXT},
    {IDC_INFORMATION, "Click Open to open an AGI picture file."},
}};

// The entry-field defaults, in the order start-up sets them.
inline constexpr std::array<ControlText, 7> FIELD_DEFAULTS{{
    {IDC_X_OFFSET, "0"},
    {IDC_Y_OFFSET, "0"},
    {IDC_MIN_X, "0"},
    {IDC_MAX_X, "159"},
    {IDC_MIN_Y, "0"},
    {IDC_MAX_Y, "167"},
    {IDC_MAX_REPETITIONS, "1000"},
}};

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
