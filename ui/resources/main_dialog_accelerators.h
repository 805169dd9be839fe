#pragma once
// The main dialog's keys. Undo and redo leave the entry fields their own
// Ctrl+Z and Ctrl+Y.

#include "platform/accelerators.h"
#include "ui/resources/resource_ids.h"

inline constexpr ACCEL MAIN_DIALOG_ACCELERATORS[] = {
    {FCONTROL | FNOTINEDIT, 'Z', IDM_EDIT_UNDO},
    {FCONTROL | FNOTINEDIT, 'Y', IDM_EDIT_REDO},
    {FCONTROL | FSHIFT | FNOTINEDIT, 'Z', IDM_EDIT_REDO},
};
