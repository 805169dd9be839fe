#pragma once
// The picture chooser's template, IDD_PICTURE_CHOOSER: the game's pictures on
// the left, the selected one's thumbnail and note on the right, Open and
// Cancel below. The thumbnail's static only marks where the image view stands.

#include "platform/core/dialog_template.h"
#include "platform/core/styles.h"
#include "ui/resources/resource_ids.h"

inline constexpr DialogItemTemplate PICTURE_CHOOSER_ITEMS[] = {
    {-1, ControlClass::Static, "&Pictures:", WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP, 0, 7, 7, 100, 8},
    {IDC_PICTURE_LIST, ControlClass::ListBox, "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 7, 18, 124,
     150},
    {IDC_PICTURE_THUMBNAIL, ControlClass::Static, "", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 138, 18, 214, 110},
    {IDC_PICTURE_NOTE, ControlClass::Static, "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP, 0, 138,
     130, 214, 20},
    {IDOK, ControlClass::Button, "Open", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 248,
     154, 50, 14},
    {IDCANCEL, ControlClass::Button, "Cancel", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0, 302, 154, 50,
     14},
};

inline constexpr DialogTemplate PICTURE_CHOOSER_TEMPLATE = {
    .extended = false,
    .caption = "Open Picture",
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 20,
    .y = 20,
    .cx = 359,
    .cy = 175,
    .typeface = "MS Sans Serif",
    .pointSize = 8,
    .weight = 0,
    .italic = 0,
    .charset = 1,
    .helpId = 0,
    .items = PICTURE_CHOOSER_ITEMS,
};
