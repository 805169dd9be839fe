#pragma once
// A top-level window with a title, a menu bar, accelerators and a status bar
// of parts, around one client view. Closing it hides it. It is shown without
// taking the keyboard focus unless asked to, and has timers of its own.

#include <span>

#include "platform/core/menu.h"
#include "platform/windows/wnd.h"

constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNOACTIVATE = 4;

class CFrameWnd : public CWnd {
public:
  CFrameWnd();
  ~CFrameWnd() override;
  const CMessageMap* GetMessageMap() const override;

  // Creates the hidden window; FALSE when it exists already. An owned frame
  // stays usable while its owner runs modally, and goes with it.
  BOOL Create(const char* lpszTitle, CWnd* pOwner = nullptr);
  void DestroyWindow();

  // The bar shows the menu's pop-ups; the menu must outlive the window.
  // DrawMenuBar brings the bar up to date after check or grey changes.
  void SetMenu(CMenu* pMenu);
  CMenu* GetMenu() const { return m_pMenu; }
  void DrawMenuBar();

  // A status bar whose parts share its width by their weights, so the bar
  // never widens the window; a part of weight 0 begins a row of its own
  // below and fills it, and a part of weight -w begins a row below that the
  // parts after it share, itself with weight w. Each row is one line high: a
  // text too long for its part is cut with "…" and shown whole as the part's
  // tooltip, so that no text changes the window's height.
  BOOL CreateStatusBar(std::span<const int> partWeights);
  void SetStatusText(int nPart, const char* lpszText);
  CString GetStatusText(int nPart) const;
  // A warning part shows its text in red.
  void SetStatusWarning(int nPart, bool bWarning);
  bool IsStatusWarning(int nPart) const;

  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  // Fits the window to its view and bars, after the view changed size.
  void RecalcLayout();
  // The outer size the window takes around a view of viewSize: its menu bar
  // (wrapped at that width), its status bar and the window manager's frame
  // once it is known. For placing the window
  // before its view changes.
  CSize CalcWindowSize(CSize viewSize) const;

  // WM_TIMER with nIDEvent every nElapse milliseconds until KillTimer.
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
  BOOL KillTimer(UINT_PTR nIDEvent);

protected:
  // The default WM_CLOSE hides the window.
  void OnClose();

private:
  CMenu* m_pMenu = nullptr;
};
