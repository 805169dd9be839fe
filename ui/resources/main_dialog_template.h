/*
 * Describes the main window as compile-time data. The shared style sets come first, the item array
 * combines them with ids, texts and positions, and the template at the end refers to that array.
 * Because the array order is also the tab order, moving an entry changes how the keyboard walks
 * through the window, even though its place on the screen stays the same.
 */
#pragma once
// The main dialog's template, IDD_MAIN_DIALOG, in the extended form: controls
// in template order, which is also the tab order.

#include "platform/core/dialog_template.h"
#include "platform/core/styles.h"
#include "ui/resources/resource_ids.h"

namespace main_dialog_styles {
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
// Without SS_NOPREFIX, an ampersand in a label marks the access key instead of being shown.
constexpr DWORD LABEL = CHILD | SS_LEFT | WS_GROUP;
constexpr DWORD BUTTON = CHILD | BS_PUSHBUTTON | WS_TABSTOP;
// Used where a minus sign must be possible, as in the two offsets, and also for the maximum number
// of repetitions.
constexpr DWORD ENTRY = CHILD | ES_LEFT | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
// ES_NUMBER refuses typed characters other than digits, so a minus cannot be typed into the four
// rectangle fields. It does not filter pasted text.
constexpr DWORD DIGITS_ENTRY = ENTRY | ES_NUMBER;
}  // namespace main_dialog_styles

// A static cannot take the focus, so its access key moves to the next control that can. Each
// repeat label must therefore stand directly before its field: Alt+X reaches IDC_X_OFFSET only
// because that entry follows its label. The access keys are all different, and a new one should be
// too. Labels of the repeat fields have ids of their own, while the other three share -1 and
// cannot be told apart by id.
inline constexpr DialogItemTemplate MAIN_DIALOG_ITEMS[] = {
    {IDC_OPEN, ControlClass::Button, "&Open...", main_dialog_styles::BUTTON, 0, 241, 23, 50, 14},
    {-1, ControlClass::Static, "Command list:", main_dialog_styles::LABEL, 0, 7, 38, 44, 8},
    {IDC_COMMAND_LIST, ControlClass::ListBox, "",
     main_dialog_styles::CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
         LBS_EXTENDEDSEL,
     0, 7, 51, 142, 178},
    {-1, ControlClass::Static, "Hex code for current selection:", main_dialog_styles::LABEL, 0, 160, 50, 98, 8},
    {IDC_HEX_CODE, ControlClass::Edit, "",
     main_dialog_styles::CHILD | ES_LEFT | ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_STATICEDGE, 160, 63,
     131, 14},
    {IDC_X_OFFSET_LABEL, ControlClass::Static, "&X offset of each repetition:", main_dialog_styles::LABEL, 0, 159,
     85, 84, 8},
    {IDC_X_OFFSET, ControlClass::Edit, "", main_dialog_styles::ENTRY, 0, 251, 82, 40, 14},
    {IDC_Y_OFFSET_LABEL, ControlClass::Static, "&Y offset of each repetition:", main_dialog_styles::LABEL, 0, 159,
     104, 84, 8},
    {IDC_Y_OFFSET, ControlClass::Edit, "", main_dialog_styles::ENTRY, 0, 251, 101, 40, 14},
    {IDC_MIN_X_LABEL, ControlClass::Static, "Don't draw le&ft of x:", main_dialog_styles::LABEL, 0, 181, 123, 62,
     8},
    {IDC_MIN_X, ControlClass::Edit, "", main_dialog_styles::DIGITS_ENTRY, 0, 251, 120, 40, 14},
    {IDC_MAX_X_LABEL, ControlClass::Static, "Don't draw &right of x:", main_dialog_styles::LABEL, 0, 177, 142, 66,
     8},
    {IDC_MAX_X, ControlClass::Edit, "", main_dialog_styles::DIGITS_ENTRY, 0, 251, 139, 40, 14},
    {IDC_MIN_Y_LABEL, ControlClass::Static, "Don't draw &above y:", main_dialog_styles::LABEL, 0, 179, 161, 64, 8},
    // One unit right of the other entry fields, as the layout has always had it.
    {IDC_MIN_Y, ControlClass::Edit, "", main_dialog_styles::DIGITS_ENTRY, 0, 252, 158, 40, 14},
    {IDC_MAX_Y_LABEL, ControlClass::Static, "Don't draw &below y:", main_dialog_styles::LABEL, 0, 180, 180, 63, 8},
    {IDC_MAX_Y, ControlClass::Edit, "", main_dialog_styles::DIGITS_ENTRY, 0, 251, 177, 40, 14},
    {IDC_MAX_REPETITIONS_LABEL, ControlClass::Static, "&Maximum repetitions:", main_dialog_styles::LABEL, 0, 177,
     199, 66, 8},
    {IDC_MAX_REPETITIONS, ControlClass::Edit, "", main_dialog_styles::ENTRY, 0, 251, 196, 40, 14},
    {IDC_REPEAT, ControlClass::Button, "Re&peat", main_dialog_styles::BUTTON, 0, 241, 215, 50, 14},
    {-1, ControlClass::Static, "Information:", main_dialog_styles::LABEL, 0, 7, 7, 44, 8},
    {IDC_INFORMATION, ControlClass::Edit, "", main_dialog_styles::CHILD | ES_LEFT | ES_MULTILINE | ES_READONLY,
     WS_EX_STATICEDGE, 56, 7, 177, 29},
    {IDOK, ControlClass::Button, "&Quit", main_dialog_styles::CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 241, 7, 50,
     14},
};

// Sizes are in dialog units, which depend on the typeface and point size, so a change of font
// rescales the whole window. The layout leaves a margin of 7: the buttons end at 241 + 50 = 291 of
// 298 across, and the command list at 51 + 178 = 229 of 236 down.
inline constexpr DialogTemplate MAIN_DIALOG_TEMPLATE = {
    .extended = true,
    .caption = "Quorvel",
    .style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = WS_EX_APPWINDOW,
    .x = 0,
    .y = 0,
    .cx = 298,
    .cy = 236,
    .typeface = "MS Sans Serif",
    .pointSize = 8,
    .weight = 0,
    .italic = 0,
    .charset = 1,
    .helpId = 0,
    .items = MAIN_DIALOG_ITEMS,
};

// Differs from the About box's value by WS_VISIBLE, 0x10000000.
static_assert(MAIN_DIALOG_TEMPLATE.style == 0x90C800C0);
static_assert(MAIN_DIALOG_TEMPLATE.exStyle == 0x00040000);
