#pragma once
// The application icon IDR_MAINFRAME: a stair whose step is repeated up and
// to the right, drawn in the AGI palette at 32 × 32 and 16 × 16.

#include "platform/core/resources.h"

extern const IconResource MAIN_ICON;
