#pragma once
// A window or control. A CWnd object is attached to a real window (a dialog,
// or a control of a dialog's template); its operations act on that window and
// the messages for it go through the object's message map.

#include <span>

#include "platform/core/accelerators.h"
#include "platform/core/cmd_target.h"
#include "platform/core/types.h"

class CMenu;
class QWidget;
struct CWndPeer;

class CWnd : public CCmdTarget {
public:
  CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  ~CWnd() override;

  void GetWindowText(CString& rString) const;
  void SetWindowText(const char* lpszString);
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsWindowEnabled() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  // Brings the window's top-level window to the front and asks for the
  // keyboard for it, as a click on its title bar does.
  void SetActiveWindow();
  // The top-level window of the application that has the keyboard, or the one
  // just asked to take it while the window system has not answered; nullptr
  // when neither.
  static CWnd* GetActiveWindow();
  int GetDlgCtrlID() const;
  CWnd* GetDlgItem(int nID) const;
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Sends the message once the event loop has handled what is waiting, as
  // long as the window still exists then. FALSE while attached to no window.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  BOOL IsIconic() const;
  void GetClientRect(CRect* lpRect) const;
  // The window's outer rectangle in screen pixels; for a top-level window
  // with the window manager's frame, once the window manager has told it.
  void GetWindowRect(CRect* lpRect) const;
  // The work area (the screen without its panels and docks) of the screen
  // the window is on, or of the main screen, in screen pixels.
  void GetWorkArea(CRect* lpRect) const;
  // Moves a top-level window so that its outer top-left corner stands at
  // (x, y) on the screen; a control moves within its dialog.
  void MoveWindowTo(int x, int y);
  CMenu* GetSystemMenu(BOOL bRevert) const;
  BOOL IsAttached() const;
  // The keys of the table send their commands to this window as WM_COMMAND;
  // the table must outlive the window.
  void SetAccelerators(std::span<const ACCEL> table) { m_accelerators = table; }
  std::span<const ACCEL> GetAccelerators() const { return m_accelerators; }

protected:
  // Default processing of the message now being dispatched, with its parameters unchanged.
  LRESULT Default();

private:
  friend struct CWndPeer;
  CWndPeer* m_pPeer = nullptr;
  std::span<const ACCEL> m_accelerators;
};
