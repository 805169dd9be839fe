#pragma once
// The About box's template, IDD_ABOUTBOX, in the plain form.

#include "platform/core/dialog_template.h"
#include "platform/core/styles.h"
#include "ui/resources/resource_ids.h"

#ifndef QUORVEL_DISPLAY_VERSION
#error "QUORVEL_DISPLAY_VERSION must give the version as the About box shows it"
#endif

inline constexpr DialogItemTemplate ABOUT_BOX_ITEMS[] = {
    {-1, ControlClass::Static, "", WS_CHILD | WS_VISIBLE | SS_ICON, 0, 11, 17, 20, 20, IDR_MAINFRAME},
    {-1, ControlClass::Static, "Quorvel Version " QUORVEL_DISPLAY_VERSION, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP,
     0, 40, 10, 119, 8},
    {IDOK, ControlClass::Button, "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0, 163, 7,
     50, 14},
    {-1, ControlClass::Static, "", WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP, 0, 7, 54, 206, 27},
};

inline constexpr DialogTemplate ABOUT_BOX_TEMPLATE = {
    .extended = false,
    .caption = "About Quorvel",
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    .exStyle = 0,
    .x = 0,
    .y = 0,
    .cx = 220,
    .cy = 94,
    .typeface = "MS Sans Serif",
    .pointSize = 8,
    .weight = 0,
    .italic = 0,
    .charset = 1,
    .helpId = 0,
    .items = ABOUT_BOX_ITEMS,
};

static_assert(ABOUT_BOX_TEMPLATE.style == 0x80C800C0);
