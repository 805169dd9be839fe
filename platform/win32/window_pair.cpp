#include "platform/windows/window_pair.h"

#include "platform/win32/native.h"
#include "platform/win32/wnd_peer.h"
#include "platform/windows/frame_wnd.h"

namespace {

PlacementRect PlacementOf(const native::Rect& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

}  // namespace

// Windows knows a window's outer size before it shows, and places it where it
// is told: the pair goes where the rule says once, at once.
BOOL ShowWindowPair(CWnd& first, CFrameWnd& second, WindowPairRule rule) {
  native::Window firstWindow = CWndPeer::WindowOf(&first);
  native::Window secondWindow = CWndPeer::WindowOf(&second);
  if (firstWindow == nullptr || secondWindow == nullptr) return FALSE;
  firstWindow = native::RootOf(firstWindow);
  const PlacementRect firstOuter = PlacementOf(native::WindowRect(firstWindow));
  const WindowPairPlaces places = rule(PlacementOf(native::WorkArea(firstWindow)), {firstOuter.width, firstOuter.height});
  native::SetBounds(firstWindow, {places.first.left, places.first.top, places.first.left + places.first.width,
                                  places.first.top + places.first.height});
  native::SetBounds(secondWindow, {places.second.left, places.second.top, places.second.left + places.second.width,
                                   places.second.top + places.second.height});
  second.ShowWindow(SW_SHOWNOACTIVATE);
  return TRUE;
}
