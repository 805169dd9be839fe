#pragma once
// The control classes that dialogs attach to their template's controls.

#include "platform/windows/button.h"
#include "platform/windows/edit.h"
#include "platform/windows/list_box.h"
#include "platform/windows/static_control.h"
