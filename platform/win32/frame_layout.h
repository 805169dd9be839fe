#pragma once
// A frame window's inside: the view at the top left, the status parts in
// rows below it, sharing each row by their weights; a text too long for its
// part wraps and the row grows to show it.

#include "platform/core/types.h"

struct CWndPeer;

void LayOutFrame(CWndPeer& frame);
// The status rows' height at this width.
int StatusAreaHeight(const CWndPeer& frame, int nWidth);
// The view's size in pixels.
CSize ViewSizeOf(const CWndPeer& frame);
void SyncFrameMenu(CWndPeer& frame);
