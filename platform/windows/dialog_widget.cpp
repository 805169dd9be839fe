#include "platform/windows/dialog_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QPainter>
#include <QWindow>

#include "platform/windows/control_widget.h"
#include "platform/windows/control_widget_factory.h"
#include "platform/windows/dialog_font.h"
#include "platform/windows/dispatch.h"
#include "platform/windows/icon.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"

namespace {

// Only the buttons asked for: with CustomizeWindowHint Qt adds none of its own,
// so a window manager is told of neither minimize nor maximize unless the style has it.
Qt::WindowFlags WindowFlagsOf(const DialogTemplate& dialog) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (dialog.style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (dialog.style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

CDialogWidget::CDialogWidget(const DialogTemplate& dialog, QWidget* owner)
    : QWidget(owner, WindowFlagsOf(dialog)), CPeerWidget(this, 0) {
  setWindowTitle(QString::fromUtf8(dialog.caption == nullptr ? "" : dialog.caption));
  const QFont font = DialogFont(dialog);
  setFont(font);
  m_baseUnits = DialogBaseUnitsOf(font);
  const PixelRect frame = DialogRectToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy, m_baseUnits);
  setFixedSize(frame.width, frame.height);
  // An owned dialog stands at its template position in the owner's client area.
  if (owner != nullptr) move(owner->geometry().topLeft() + QPoint(frame.x, frame.y));
  m_dwStyle = dialog.style;
  m_bHasSystemMenu = (dialog.style & WS_SYSMENU) != 0;
  m_systemMenu.ResetToWindowCommands(m_dwStyle);
  CreateControls(dialog);
  if (!(dialog.style & WS_MINIMIZEBOX)) OfferNoMinimize();
}

void CDialogWidget::OfferNoMinimize() {
  // Openbox keeps minimize, and a greyed maximize beside it, on every dialog whatever the
  // Motif hints say, and leaves both off a toolbar's frame; other window managers take the
  // first type they know. Qt writes the type only on a window that exists, before it maps.
  create();
  setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}

CDialogWidget::~CDialogWidget() {
  // The controls go first, while the dialog they would notify still stands.
  for (Control& control : m_controls) delete control.widget;
  m_controls.clear();
}

void CDialogWidget::CreateControls(const DialogTemplate& dialog) {
  for (const DialogItemTemplate& item : dialog.items) {
    QWidget* widget = CreateControlWidget(item, this);
    // A skipped item leaves no gap, so later controls have a smaller index here than in the
    // template.
    if (widget == nullptr) continue;
    const PixelRect place = DialogRectToPixels(item.x, item.y, item.cx, item.cy, m_baseUnits);
    AsControlWidget(widget)->PlaceAt(place.x, place.y, place.width, place.height);
    widget->setEnabled(!(item.style & WS_DISABLED));
    // Setting this explicitly keeps a control without WS_VISIBLE hidden when the dialog is shown.
    widget->setVisible(item.style & WS_VISIBLE);
    // Through the filter the dialog sees a control's key presses before the control does.
    widget->installEventFilter(this);
    m_controls.push_back({widget, AsControlWidget(widget)});
  }
}

CString CDialogWidget::GetText() const { return windowTitle().toStdString(); }

void CDialogWidget::SetText(const CString& text) { setWindowTitle(QString::fromStdString(text)); }

CWndPeer* CDialogWidget::FindControl(int nID) {
  for (Control& control : m_controls) {
    // Where controls share an id, the first in template order is found.
    if (control.control->Peer().m_nId == nID) return &control.control->Peer();
  }
  return nullptr;
}

CMenu* CDialogWidget::GetSystemMenu(bool bRevert) {
  if (!m_bHasSystemMenu) return nullptr;
  // Reverting rebuilds the menu from the style and returns nullptr. Otherwise the caller gets the
  // window's own menu, so its changes appear the next time the menu opens; the pointer lasts as
  // long as the window.
  if (bRevert) {
    m_systemMenu.ResetToWindowCommands(m_dwStyle);
    return nullptr;
  }
  return &m_systemMenu;
}

// The states are read anew on each call, so a control just disabled, hidden or renamed is seen as
// such by the next key.
std::vector<DialogControlState> CDialogWidget::ControlStates() const {
  std::vector<DialogControlState> states;
  states.reserve(m_controls.size());
  for (const Control& control : m_controls) {
    const DialogItemTemplate& item = control.control->Item();
    const ControlRole role = control.control->Role();
    // An edit's or a list's text is content; SS_NOPREFIX shows '&' as it is.
    const bool bNoPrefix = role == ControlRole::Label && (item.style & SS_NOPREFIX);
    const bool bHasMnemonic = role != ControlRole::Edit && role != ControlRole::ListBox && !bNoPrefix;
    // isHidden tells the control's own state. isVisible would be false for every control until the
    // dialog is shown, and FocusFirstTabStop runs before that.
    states.push_back({item.id, role, (item.style & WS_TABSTOP) != 0, (item.style & WS_GROUP) != 0,
                      control.widget->isEnabled(), !control.widget->isHidden(),
                      bHasMnemonic ? MnemonicOf(control.control->GetText()) : '\0'});
  }
  return states;
}

int CDialogWidget::FocusedControlIndex() const {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return -1;
  for (std::size_t i = 0; i < m_controls.size(); ++i) {
    QWidget* widget = m_controls[i].widget;
    // Focus on a widget inside a control, such as a part of a list, counts as focus on that
    // control.
    if (widget == focus || widget->isAncestorOf(focus)) return static_cast<int>(i);
  }
  return -1;
}

void CDialogWidget::FocusControlAt(int index) {
  // An index such as -1, meaning that no control was found, leaves the focus where it is.
  if (index < 0 || index >= static_cast<int>(m_controls.size())) return;
  m_controls[static_cast<std::size_t>(index)].widget->setFocus(Qt::TabFocusReason);
  m_controls[static_cast<std::size_t>(index)].control->SelectAllText();
}

void CDialogWidget::FocusFirstTabStop() { FocusControlAt(FindFirstTabStop(ControlStates())); }

void CDialogWidget::RunModalLoop() {
  // After an End in OnInitDialog a loop started here would have nothing left to stop it.
  if (m_result.has_value()) return;
  QEventLoop loop;
  m_pLoop = &loop;
  loop.exec(QEventLoop::DialogExec);
  // The loop lives on this stack frame, so the pointer must not outlast it.
  m_pLoop = nullptr;
}

void CDialogWidget::End(int nResult) {
  // The result is stored before the loop is told to exit, because DoModal reads it once the loop
  // returns.
  m_result = nResult;
  m_bEnding = true;
  // The window is only hidden, since the handler that called End is usually still running on it.
  hide();
  if (m_pLoop != nullptr) m_pLoop->exit(nResult);
}

void CDialogWidget::paintEvent(QPaintEvent*) {
  CPaintScope scope;
  QPainter painter(this);
  // A WM_PAINT handler draws with this painter, which exists only during the event; the pointer is
  // cleared before the painter goes.
  m_pPainter = &painter;
  DispatchMessage(Peer(), WM_PAINT);
  m_pPainter = nullptr;
}

void CDialogWidget::changeEvent(QEvent* event) {
  // The window is painted anew when it is minimized or restored, as OnPaint draws differently then.
  if (event->type() == QEvent::WindowStateChange) update();
  QWidget::changeEvent(event);
}

void CDialogWidget::closeEvent(QCloseEvent* event) {
  // After End the close goes through. Before it, a close is only a request: SC_CLOSE becomes
  // IDCANCEL by default, which reaches OnCancel, and that ends the dialog unless overridden.
  if (m_bEnding) {
    event->accept();
    return;
  }
  // The close box is the system menu's Close: the dialog's handler decides.
  event->ignore();
  SendSystemCommand(SC_CLOSE);
}

LRESULT CDialogWidget::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      CarryOutSystemCommand(static_cast<UINT>(wParam));
      return 0;
    case WM_SETICON:
      return SetIcon(wParam, lParam);
    case WM_ICONERASEBKGND:
      EraseIconBackground(wParam);
      return 1;
    default:
      return 0;
  }
}

void CDialogWidget::CarryOutSystemCommand(UINT nID) {
  // The low four bits do not belong to the command: 0xF012 is handled as 0xF010.
  switch (nID & 0xFFF0) {
    case SC_CLOSE:
      // Closing takes the same way as Escape, so an OnCancel that does not end the dialog keeps it
      // open for both.
      SendCommand(IDCANCEL, BN_CLICKED);
      break;
    case SC_MINIMIZE:
      showMinimized();
      break;
    case SC_MOVE:
      // Window managers move a window only from a press on it; elsewhere this does nothing.
      if (windowHandle() != nullptr) windowHandle()->startSystemMove();
      break;
    default:
      break;
  }
}

LRESULT CDialogWidget::SetIcon(WPARAM which, LPARAM icon) {
  // Slot 1 holds the big icon; any other value of which goes to slot 0.
  const std::size_t slot = which == ICON_BIG ? 1 : 0;
  const CIconHandle* previous = m_icons[slot];
  m_icons[slot] = reinterpret_cast<const CIconHandle*>(icon);
  // The small icon shows only while no big one is set. An icon of 0 empties its slot, and the
  // former handle goes back to the caller.
  const CIconHandle* shown = m_icons[1] != nullptr ? m_icons[1] : m_icons[0];
  setWindowIcon(shown == nullptr ? QIcon() : shown->icon);
  return reinterpret_cast<LRESULT>(previous);
}

void CDialogWidget::EraseIconBackground(WPARAM hdc) {
  // The handle must be the painter of the paint event in progress, cast to an integer; with
  // another value, or outside painting, nothing is filled.
  if (m_pPainter == nullptr || hdc != reinterpret_cast<WPARAM>(m_pPainter)) return;
  m_pPainter->fillRect(rect(), palette().window());
}

void CDialogWidget::SendCommand(int nID, UINT notifyCode) {
  DispatchMessage(Peer(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), static_cast<WORD>(notifyCode)), 0);
}

void CDialogWidget::SendSystemCommand(UINT nID) { DispatchMessage(Peer(), WM_SYSCOMMAND, nID, 0); }

CDialogWidget* DialogWidgetOf(const CWnd* pWnd) {
  CWndPeer* peer = CWndPeer::Of(pWnd);
  // The cast gives nullptr for an object attached to a control and not to a dialog.
  return peer == nullptr ? nullptr : dynamic_cast<CDialogWidget*>(peer->m_pWidget);
}
