#include "platform/windows/dispatch.h"

#include <QPointer>
#include <QTimer>

#include "platform/core/message_box.h"
#include "platform/core/messages.h"
#include "platform/windows/win_app.h"
#include "platform/windows/peer_widget.h"

namespace {

int g_nPaintsInProgress = 0;

const MessageMapEntry* FindHandler(const CCmdTarget& target, UINT message, WPARAM wParam) {
  const CMessageMap* map = target.GetMessageMap();
  if (map == nullptr) return nullptr;
  if (message == WM_COMMAND) return map->Find(message, HIWORD(wParam), LOWORD(wParam));
  return map->Find(message, 0, 0);
}

// Keeps the message on the peer's stack while it is dispatched, for Default;
// the widget may be gone by the time the handler returns.
class CMessageFrame {
public:
  CMessageFrame(CWndPeer& peer, UINT message, WPARAM wParam, LPARAM lParam)
      : m_peer(peer), m_widget(peer.m_pWidget) {
    m_peer.m_messages.push_back({message, wParam, lParam});
  }
  ~CMessageFrame() {
    if (m_widget) m_peer.m_messages.pop_back();
  }
  CMessageFrame(const CMessageFrame&) = delete;
  CMessageFrame& operator=(const CMessageFrame&) = delete;

private:
  CWndPeer& m_peer;
  QPointer<QWidget> m_widget;
};

}  // namespace

CPaintScope::CPaintScope() { ++g_nPaintsInProgress; }
CPaintScope::~CPaintScope() { --g_nPaintsInProgress; }

void ReportHandlerFailure(const std::string& text) {
  if (g_nPaintsInProgress == 0) {
    AfxMessageBox(text.c_str(), MB_OK);
    return;
  }
  QTimer::singleShot(0, [text] { AfxMessageBox(text.c_str(), MB_OK); });
}

void ReportUnknownHandlerFailure() { ReportHandlerFailure("An unexpected error occurred."); }

LRESULT DispatchMessage(CWndPeer& peer, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* target = peer.Target();
  const MessageMapEntry* entry = FindHandler(*target, message, wParam);
  CCmdTarget* handlerObject = target;
  if (entry == nullptr && message == WM_COMMAND && peer.m_pOwner->PassesCommandsToApp()) {
    if (CWinApp* app = AfxGetApp()) {
      entry = FindHandler(*app, message, wParam);
      handlerObject = app;
    }
  }
  CMessageFrame frame(peer, message, wParam, lParam);
  if (entry != nullptr) return RunReportingFailures([&] { return entry->invoke(*handlerObject, wParam, lParam); });
  CPeerWidget* owner = peer.m_pOwner;
  return RunReportingFailures([&] { return owner->DefaultWindowProc(message, wParam, lParam); });
}
