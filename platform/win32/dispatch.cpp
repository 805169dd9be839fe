#include "platform/win32/dispatch.h"

#include "platform/core/menu.h"
#include "platform/core/message_box.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/win32/frame_layout.h"
#include "platform/win32/icon.h"
#include "platform/win32/wnd_peer.h"
#include "platform/windows/win_app.h"

namespace {

constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_INITMENU = 0x0116;

const MessageMapEntry* FindHandler(const CCmdTarget& target, UINT message, WPARAM wParam) {
  const CMessageMap* map = target.GetMessageMap();
  if (map == nullptr) return nullptr;
  if (message == WM_COMMAND) return map->Find(message, HIWORD(wParam), LOWORD(wParam));
  return map->Find(message, 0, 0);
}

bool IsTopLevel(const CWndPeer& peer) {
  return peer.m_kind == native::Kind::Dialog || peer.m_kind == native::Kind::Frame;
}

// Keeps the message on the peer's stack while it is dispatched, for Default;
// the window and its peer may be gone by the time the handler returns.
class CMessageFrame {
public:
  CMessageFrame(CWndPeer& peer, UINT message, WPARAM wParam, LPARAM lParam) : m_peer(peer), m_pAlive(peer.m_pAlive) {
    m_peer.m_messages.push_back({message, wParam, lParam});
  }
  ~CMessageFrame() {
    if (*m_pAlive) m_peer.m_messages.pop_back();
  }
  CMessageFrame(const CMessageFrame&) = delete;
  CMessageFrame& operator=(const CMessageFrame&) = delete;

private:
  CWndPeer& m_peer;
  std::shared_ptr<bool> m_pAlive;
};

constexpr UINT LB_SETSEL_MESSAGE = 0x0185;
constexpr DWORD LBS_MULTIPLE_SELECTION = 0x0008 | LBS_EXTENDEDSEL;

// Windows takes LB_SETCURSEL from single-selection lists only; the layer's
// means the one line selected in any list, with the caret and anchor on it.
LRESULT SetOnlySelectedLine(CWndPeer& peer, WPARAM wParam) {
  native::DefaultProc(peer.m_hWnd, LB_SETSEL_MESSAGE, FALSE, -1);
  const auto nLine = static_cast<native::Long>(static_cast<int>(wParam));
  if (nLine < 0) return LB_ERR;
  if (native::DefaultProc(peer.m_hWnd, LB_SETSEL_MESSAGE, TRUE, nLine) == LB_ERR) return LB_ERR;
  native::DefaultProc(peer.m_hWnd, LB_SETANCHORINDEX, static_cast<WPARAM>(nLine), 0);
  native::DefaultProc(peer.m_hWnd, LB_SETCARETINDEX, static_cast<WPARAM>(nLine), 0);
  return nLine;
}

LRESULT ListBoxDefault(CWndPeer& peer, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == LB_SETCURSEL && (native::StyleOf(peer.m_hWnd) & LBS_MULTIPLE_SELECTION) != 0) {
    return SetOnlySelectedLine(peer, wParam);
  }
  if (message == LB_ADDSTRING) {
    if (peer.m_pLineSource != nullptr) return LB_ERR;
    if (peer.m_lines.size() >= static_cast<std::size_t>(MAX_LIST_LINES)) return LB_ERRSPACE;
    peer.m_lines.emplace_back(lParam == 0 ? "" : reinterpret_cast<const char*>(lParam));
    native::DefaultProc(peer.m_hWnd, LB_SETCOUNT, peer.m_lines.size(), 0);
    return static_cast<LRESULT>(peer.m_lines.size() - 1);
  }
  return native::DefaultProc(peer.m_hWnd, message, wParam, lParam);
}

LRESULT TopLevelDefault(CWndPeer& peer, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETICON:
      if (const auto* icon = reinterpret_cast<HICON>(lParam)) native::SetIcon(peer.m_hWnd, wParam == ICON_BIG, NativeIconOf(*icon, wParam == ICON_BIG));
      return 0;
    case WM_INITMENU:
      if (peer.m_kind == native::Kind::Dialog) native::SetSystemMenuItems(peer.m_hWnd, NativeItemsOf(peer.m_systemMenu));
      if (peer.m_kind == native::Kind::Frame) SyncFrameMenu(peer);
      break;
    case WM_CLOSE:
      // Closing a frame hides it.
      if (peer.m_kind == native::Kind::Frame) {
        native::Show(peer.m_hWnd, 0);
        return 0;
      }
      break;
    case WM_SIZE:
      if (peer.m_kind == native::Kind::Frame) LayOutFrame(peer);
      break;
    default:
      break;
  }
  return native::DefaultProc(peer.m_hWnd, message, wParam, lParam);
}

}  // namespace

LRESULT DefaultWindowProc(CWndPeer& peer, UINT message, WPARAM wParam, LPARAM lParam) {
  if (peer.m_kind == native::Kind::ListBox) return ListBoxDefault(peer, message, wParam, lParam);
  if (IsTopLevel(peer)) return TopLevelDefault(peer, message, wParam, lParam);
  return native::DefaultProc(peer.m_hWnd, message, wParam, lParam);
}

void ReportHandlerFailure(const std::string& text) { AfxMessageBox(text.c_str(), MB_OK); }

LRESULT DispatchMessage(CWndPeer& peer, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* target = peer.Target();
  const MessageMapEntry* entry = FindHandler(*target, message, wParam);
  CCmdTarget* handlerObject = target;
  if (entry == nullptr && message == WM_COMMAND && IsTopLevel(peer)) {
    if (CWinApp* app = AfxGetApp()) {
      entry = FindHandler(*app, message, wParam);
      handlerObject = app;
    }
  }
  CMessageFrame frame(peer, message, wParam, lParam);
  if (entry != nullptr) return RunReportingFailures([&] { return entry->invoke(*handlerObject, wParam, lParam); });
  return RunReportingFailures([&] { return DefaultWindowProc(peer, message, wParam, lParam); });
}

namespace native {

Long LayerWindowProc(void* peer, Window window, unsigned message, Word wParam, Long lParam) {
  auto& windowPeer = *static_cast<CWndPeer*>(peer);
  if (windowPeer.m_hWnd == nullptr) windowPeer.m_hWnd = window;
  return ::DispatchMessage(windowPeer, message, wParam, lParam);
}

std::string LayerListLineText(void* peer, std::int32_t nLine) {
  const auto& list = *static_cast<const CWndPeer*>(peer);
  if (list.m_pLineSource != nullptr) return list.m_pLineSource->GetLineText(nLine);
  return nLine >= 0 && static_cast<std::size_t>(nLine) < list.m_lines.size() ? list.m_lines[static_cast<std::size_t>(nLine)]
                                                                             : std::string();
}

void LayerWindowGone(void* peer) { delete static_cast<CWndPeer*>(peer); }

ViewPicture LayerViewPicture(void* peer) {
  const auto& view = *static_cast<const CWndPeer*>(peer);
  return {view.m_pixels, view.m_nPixelWidth, view.m_nPixelHeight, view.m_notice};
}

}  // namespace native
