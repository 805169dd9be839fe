#pragma once
// The Qt window of a CFrameWnd: a menu bar built from a CMenu, one client
// view, a status bar of labels, the accelerators and the timers.

#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

#include "platform/windows/peer_widget.h"

class CMenu;
class CStatusPartWidget;
class QAction;
class QMenu;
class QMenuBar;
class QHBoxLayout;
class QTimer;
class QVBoxLayout;

class CFrameWidget : public QWidget, public CPeerWidget {
public:
  CFrameWidget();
  ~CFrameWidget() override;

  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override;
  void SetText(const CString& text) override;

  void SetMenu(const CMenu* pMenu);
  void SyncMenuStates();
  void SetClientWidget(QWidget* widget);
  void CreateStatusParts(const std::vector<int>& weights);
  CStatusPartWidget* StatusPart(int nPart) const;
  // The outer size around a view of that size, the bars' texts wrapped at its width.
  QSize OuterSizeForView(QSize view) const;
  void StartTimer(UINT_PTR nIDEvent, int nElapse);
  bool StopTimer(UINT_PTR nIDEvent);
  // Shows the window and, should the window system activate it all the same,
  // hands the activation straight back to the window that had it.
  void ShowWithoutActivation();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

private:
  // The parts of one row of the status bar.
  struct StatusRow {
    std::vector<int> parts;
  };

  void AddMenuItems(const CMenu& menu, QMenu* target);
  int StatusBarHeight() const;
  void SendCommand(UINT nID);
  // The command the accelerator table gives the key, or 0.
  WORD AcceleratorCommandOf(const QKeyEvent& event);

  QVBoxLayout* m_pLayout;
  QMenuBar* m_pMenuBar = nullptr;
  QWidget* m_pStatusBar = nullptr;
  std::vector<CStatusPartWidget*> m_parts;
  std::vector<StatusRow> m_rows;
  const CMenu* m_pMenu = nullptr;
  std::map<UINT, QAction*> m_actions;
  std::map<UINT_PTR, QTimer*> m_timers;
  QPointer<QWidget> m_pHandBackTo;
};

CFrameWidget* FrameWidgetOf(const CWnd* pWnd);
