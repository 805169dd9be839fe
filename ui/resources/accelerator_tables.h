#pragma once
// The keys of the main dialog and of the picture window.

#include <array>

#include "platform/accelerators.h"
#include "platform/messages.h"
#include "ui/resources/resource_ids.h"

inline constexpr std::array<ACCEL, 1> MAIN_DIALOG_ACCELERATORS{{
    {0, VK_F2, ID_VIEW_PICTURE_WINDOW},
}};

inline constexpr std::array<ACCEL, 11> PICTURE_WINDOW_ACCELERATORS{{
    {0, 'V', ID_VIEW_VISUAL},
    {0, 'P', ID_VIEW_PRIORITY},
    {0, 'B', ID_VIEW_BOTH},
    {FCONTROL, VK_OEM_PLUS, ID_VIEW_ZOOM_IN},
    {FCONTROL | FSHIFT, VK_OEM_PLUS, ID_VIEW_ZOOM_IN},
    {FCONTROL, VK_ADD, ID_VIEW_ZOOM_IN},
    {FCONTROL, VK_OEM_MINUS, ID_VIEW_ZOOM_OUT},
    {FCONTROL, VK_SUBTRACT, ID_VIEW_ZOOM_OUT},
    {0, VK_F2, ID_VIEW_PICTURE_WINDOW},
    {0, VK_F1, ID_HELP},
    {FCONTROL, 'E', ID_FILE_EXPORT_IMAGE},
}};
