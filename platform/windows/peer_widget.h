#pragma once
// What every widget of the layer is besides its Qt class: it owns the peer and
// does the window system's default processing of the messages no handler takes.

#include "platform/windows/wnd_peer.h"

class CPeerWidget {
public:
  CPeerWidget(QWidget* self, int id) : m_peer(self, this, id) {}
  virtual ~CPeerWidget() = default;

  CWndPeer& Peer() { return m_peer; }
  virtual LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  virtual CString GetText() const = 0;
  virtual void SetText(const CString& text) = 0;

private:
  CWndPeer m_peer;
};
