#include "platform/windows/window_pair.h"

#include "platform/windows/frame_widget.h"
#include "platform/windows/frame_wnd.h"
#include "platform/windows/window_pair_placer.h"

BOOL ShowWindowPair(CWnd& first, CFrameWnd& second, WindowPairRule rule) {
  CWndPeer* firstPeer = CWndPeer::Of(&first);
  CFrameWidget* secondWindow = FrameWidgetOf(&second);
  if (firstPeer == nullptr || secondWindow == nullptr) return FALSE;
  // The placer belongs to the second window and goes with it, or once the pair is placed.
  new CWindowPairPlacer(firstPeer->m_pWidget->window(), secondWindow, std::move(rule));
  return TRUE;
}
