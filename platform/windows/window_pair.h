#pragma once
// Two top-level windows that start as a pair: a rule of the caller's says
// where both go on the work area, and the layer alone moves them there. A
// window manager places a window, and adds its frame, only after it is shown,
// so for a while after the show the pair is placed again by the same rule
// whenever either window moves or changes size.

#include "platform/core/types.h"
#include "platform/core/window_placement.h"

class CFrameWnd;
class CWnd;

// Places the pair by the rule at once and again when first is shown, then
// shows second without activating it, and keeps the pair where the rule says
// while the window manager places them. FALSE while either is attached to no window.
BOOL ShowWindowPair(CWnd& first, CFrameWnd& second, WindowPairRule rule);
