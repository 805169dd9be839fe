#pragma once
// What every widget of the layer is besides its Qt class: it owns the peer and
// does the window system's default processing of the messages no handler
// takes. What only some windows have, such as a dialog's controls, is asked
// of every widget here, so that the window objects need know no widget.

#include "platform/windows/wnd_peer.h"

class CMenu;

class CPeerWidget {
public:
  CPeerWidget(QWidget* self, int id) : m_peer(self, this, id) {}
  virtual ~CPeerWidget() = default;

  CWndPeer& Peer() { return m_peer; }
  virtual LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  virtual CString GetText() const = 0;
  virtual void SetText(const CString& text) = 0;
  // The peer of the control with this id, for a window that has controls.
  virtual CWndPeer* FindControl(int /*nID*/) { return nullptr; }
  // The system menu, for a window that has one; with bRevert it is reset and none is given.
  virtual CMenu* GetSystemMenu(bool /*bRevert*/) { return nullptr; }
  // Whether the commands that no handler of the window takes go on to the application.
  virtual bool PassesCommandsToApp() const { return false; }

private:
  CWndPeer m_peer;
};
