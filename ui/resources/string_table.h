#pragma once
// The string table. Only the system-menu item comes from here; no
// application-title string is defined, so the program file names the program.

#include "platform/core/resources.h"
#include "ui/resources/resource_ids.h"

inline constexpr StringResource STRING_TABLE[] = {
    {IDS_ABOUTBOX, "&About Quorvel..."},
};
