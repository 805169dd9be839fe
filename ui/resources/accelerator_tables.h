#pragma once
// The keys of the main dialog and of the picture window.

#include <array>

#include "platform/core/accelerators.h"
#include "platform/core/messages.h"
#include "ui/resources/resource_ids.h"

// How the menus name the keys of undo and redo.
inline constexpr const char* UNDO_KEY_NAME = "Ctrl+Z";
inline constexpr const char* REDO_KEY_NAME = "Ctrl+Y";

// Undo and redo leave the entry fields their own Ctrl+Z and Ctrl+Y, and the
// list's edits their Delete, Ctrl+C and Ctrl+V.
inline constexpr std::array<ACCEL, 7> MAIN_DIALOG_ACCELERATORS{{
    {0, VK_F2, ID_VIEW_PICTURE_WINDOW},
    {FCONTROL | FNOTINEDIT, 'Z', ID_EDIT_UNDO},
    {FCONTROL | FNOTINEDIT, 'Y', ID_EDIT_REDO},
    {FCONTROL | FSHIFT | FNOTINEDIT, 'Z', ID_EDIT_REDO},
    {FNOTINEDIT, VK_DELETE, ID_EDIT_DELETE},
    {FCONTROL | FNOTINEDIT, 'C', ID_EDIT_COPY},
    {FCONTROL | FNOTINEDIT, 'V', ID_EDIT_PASTE},
}};

// The picture window passes on the keys of the main dialog's list and fields:
// Up and Down select the line before or after, Tab and Shift+Tab go back to
// the repeat fields and the list.
inline constexpr std::array<ACCEL, 21> PICTURE_WINDOW_ACCELERATORS{{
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
    {FCONTROL, 'Z', ID_EDIT_UNDO},
    {FCONTROL, 'Y', ID_EDIT_REDO},
    {FCONTROL | FSHIFT, 'Z', ID_EDIT_REDO},
    {0, VK_DELETE, ID_EDIT_DELETE},
    {FCONTROL, 'C', ID_EDIT_COPY},
    {FCONTROL, 'V', ID_EDIT_PASTE},
    {0, VK_UP, ID_SELECT_PREVIOUS_LINE},
    {0, VK_DOWN, ID_SELECT_NEXT_LINE},
    {0, VK_TAB, ID_NEXT_PANE},
    {FSHIFT, VK_TAB, ID_PREV_PANE},
}};
