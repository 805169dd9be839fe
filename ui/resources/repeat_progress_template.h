#pragma once
// The progress window of a long repeat request, IDD_REPEAT_PROGRESS: how far
// the request has got, and Cancel (Escape and the close box cancel too).

#include "platform/core/dialog_template.h"
#include "platform/core/styles.h"
#include "ui/resources/resource_ids.h"

inline constexpr DialogItemTemplate REPEAT_PROGRESS_ITEMS[] = {
    {IDC_PROGRESS_TEXT, ControlClass::Static, "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP, 0, 7, 7,
     186, 18},
    {IDCANCEL, ControlClass::Button, "Cancel", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0,
     75, 29, 50, 14},
};

inline constexpr DialogTemplate REPEAT_PROGRESS_TEMPLATE = {
    .extended = false,
    .caption = "Repeating",
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 49,
    .y = 94,
    .cx = 200,
    .cy = 50,
    .typeface = "MS Sans Serif",
    .pointSize = 8,
    .weight = 0,
    .italic = 0,
    .charset = 1,
    .helpId = 0,
    .items = REPEAT_PROGRESS_ITEMS,
};
