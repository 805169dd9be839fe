#pragma once
// The window of a dialog: built from its template, with the controls in
// template order, the dialog manager's keyboard, the system menu, painting
// through WM_PAINT and the modal loop.

#include <QWidget>
#include <optional>
#include <vector>

#include "platform/core/dialog_navigation.h"
#include "platform/core/dialog_template.h"
#include "platform/core/dialog_units.h"
#include "platform/core/menu.h"
#include "platform/windows/peer_widget.h"

class CControlWidget;
class QEventLoop;
class QPainter;
struct CIconHandle;

class CDialogWidget : public QWidget, public CPeerWidget {
public:
  CDialogWidget(const DialogTemplate& dialog, QWidget* owner);
  ~CDialogWidget() override;

  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override;
  void SetText(const CString& text) override;

  CWndPeer* FindControl(int nID) override;
  CMenu* GetSystemMenu(bool bRevert) override;
  // Commands the dialog does not take go on to the application (F1's ID_HELP).
  bool PassesCommandsToApp() const override { return true; }

  // Gives the focus to the first tab stop, as when OnInitDialog returns TRUE.
  void FocusFirstTabStop();
  void RunModalLoop();
  void End(int nResult);
  std::optional<int> Result() const { return m_result; }
  // The painter of the paint event in progress, or nullptr.
  QPainter* CurrentPainter() const { return m_pPainter; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  struct Control {
    QWidget* widget;
    CControlWidget* control;
  };

  void CreateControls(const DialogTemplate& dialog);
  // Asks the window manager for a frame with the close button alone.
  void OfferNoMinimize();
  std::vector<DialogControlState> ControlStates() const;
  int FocusedControlIndex() const;
  void FocusControlAt(int index);

  // The dialog manager's keys; true when the key was the dialog's.
  bool HandleDialogKey(QKeyEvent* event);
  bool HandleMnemonic(QKeyEvent* event);
  bool HandleArrowInGroup(QKeyEvent* event);
  bool HandleAccelerator(QKeyEvent* event);
  void PressCommand(int nID);
  void SendCommand(int nID, UINT notifyCode);
  void SendSystemCommand(UINT nID);
  void ShowSystemMenu(const QPoint& globalPos);
  void CarryOutSystemCommand(UINT nID);
  void EraseIconBackground(WPARAM hdc);
  LRESULT SetIcon(WPARAM which, LPARAM icon);

  std::vector<Control> m_controls;
  DialogBaseUnits m_baseUnits{};
  DWORD m_dwStyle = 0;
  bool m_bHasSystemMenu = false;
  CMenu m_systemMenu;
  const CIconHandle* m_icons[2] = {nullptr, nullptr};
  std::optional<int> m_result;
  bool m_bEnding = false;
  QEventLoop* m_pLoop = nullptr;
  QPainter* m_pPainter = nullptr;
};

// The window of a dialog object, or nullptr while it has none.
CDialogWidget* DialogWidgetOf(const CWnd* pWnd);
