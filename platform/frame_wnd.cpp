/*
 * Puts frame windows on Qt: CFrameWindow is the widget, with menu bar, client area, status rows
 * and timers, and CFrameWnd is the object that handles its messages, joined to it by a CWndPeer.
 * Menu choices, accelerator keys, timer ticks and the close box go through DispatchMessage to that
 * object, and what its message map leaves ends in DefaultWindowProc. In the other direction
 * CFrameWnd looks its widget up through FrameWindowOf on each call; without one, calls leave the
 * screen alone and give zero, FALSE or empty results. Create therefore comes before the menu,
 * status bar and timer calls.
 */
#include "platform/frame_wnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "platform/accelerator_keys.h"
#include "platform/dispatch.h"
#include "platform/frame_window.h"
#include "platform/messages.h"

namespace {

constexpr int PLACE_BESIDE_GAP = 8;
// An activation this soon after showing came from the show, not from the user.
constexpr int SHOW_ACTIVATION_MS = 500;

// A window manager places a window, and adds its frame, only after it is
// shown; the frame follows the other window's moves for this long.
constexpr int FOLLOW_PLACEMENT_MS = 2000;

// Right of the other window, or as far right as the screen lets it be.
void MoveBeside(QWidget* window, const QWidget* other) {
  const QRect frame = other->frameGeometry();
  // QRect::right() is left + width - 1, hence the + 1: a frame at 100 that is 400 wide has right()
  // 499, and x becomes 508.
  int x = frame.right() + 1 + PLACE_BESIDE_GAP;
  if (const QScreen* screen = other->screen()) {
    const QRect available = screen->availableGeometry();
    // On a work area from 0 to 1919 a window 600 wide goes no further right than 1320. The max is
    // outermost, so a window wider than the screen starts at the left edge and keeps its title's
    // beginning in view.
    x = std::max(available.left(), std::min(x, available.right() + 1 - window->frameGeometry().width()));
  }
  window->move(x, frame.top());
}

// Keeps the window beside the other one while the other is being placed.
class CPlacementFollower : public QObject {
public:
  // A child of the window, so it ends with the window or after FOLLOW_PLACEMENT_MS, whichever
  // comes first. Either widget may go earlier; its QPointer then reads null.
  CPlacementFollower(QWidget* window, QWidget* other) : QObject(window), m_window(window), m_other(other) {
    other->installEventFilter(this);
    QTimer::singleShot(FOLLOW_PLACEMENT_MS, this, [this] { deleteLater(); });
  }
  ~CPlacementFollower() override {
    if (m_other != nullptr) m_other->removeEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool bPlaced = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == m_other && bPlaced && m_window != nullptr) MoveBeside(m_window, m_other);
    // False lets the other window go on to process its own event; this filter only watches.
    return false;
  }

private:
  QPointer<QWidget> m_window;
  QPointer<QWidget> m_other;
};

// Queues itself again through the event loop until the other window is visible. The QPointers are
// tested on each pass, so the waiting ends when either window is destroyed.
void ShowBesideWhenPlaced(QPointer<CFrameWindow> window, QPointer<QWidget> other) {
  if (window == nullptr || other == nullptr) return;
  if (!other->isVisible()) {
    QTimer::singleShot(0, window, [window, other] { ShowBesideWhenPlaced(window, other); });
    return;
  }
  // A first position before showing; the follower corrects it once the window manager has moved
  // the other window or added its frame.
  MoveBeside(window, other);
  new CPlacementFollower(window, other);
  window->ShowWithoutActivation();
}

}  // namespace

CFrameWindow::CFrameWindow() : QWidget(nullptr, Qt::Window), CPeerWidget(this, 0), m_pLayout(new QVBoxLayout(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::ClickFocus);
  m_pLayout->setContentsMargins(0, 0, 0, 0);
  m_pLayout->setSpacing(0);
  // The window takes its size from its contents' size hint, and the user cannot resize it.
  m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

CFrameWindow::~CFrameWindow() = default;

CString CFrameWindow::GetText() const { return windowTitle().toStdString(); }

void CFrameWindow::SetText(const CString& text) { setWindowTitle(QString::fromStdString(text)); }

// Closing only hides: the widget, its menu and its timers stay, and the window can be shown again.
LRESULT CFrameWindow::DefaultWindowProc(UINT message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) hide();
  return 0;
}

void CFrameWindow::SendCommand(UINT nID) {
  DispatchMessage(Peer(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), 0), 0);
}

// Calls itself for each popup level. Actions are filed under their command id for SyncMenuStates;
// a later item with the same id takes over the entry, so ids should be unique within a menu.
void CFrameWindow::AddMenuItems(const CMenu& menu, QMenu* target) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const UINT nState = menu.GetMenuState(i);
    if (nState & MF_SEPARATOR) {
      target->addSeparator();
    } else if (const CMenu* pPopup = menu.GetSubMenu(i)) {
      AddMenuItems(*pPopup, target->addMenu(QString::fromStdString(menu.GetMenuItemText(i))));
    } else {
      const UINT nID = menu.GetMenuItemID(i);
      QAction* action = target->addAction(QString::fromStdString(menu.GetMenuItemText(i)));
      // Keys reach the commands through the accelerator table, never through the action.
      action->setShortcutContext(Qt::WidgetShortcut);
      QObject::connect(action, &QAction::triggered, this, [this, nID] { SendCommand(nID); });
      m_actions[nID] = action;
    }
  }
}

// Keeps the pointer, not a copy: the CMenu must live until another SetMenu call or the window's
// end. Null leaves an empty bar.
void CFrameWindow::SetMenu(const CMenu* pMenu) {
  m_pMenu = pMenu;
  // Emptied before the bar is rebuilt, so that no entry refers to an action of the previous menu.
  m_actions.clear();
  if (m_pMenuBar == nullptr) {
    m_pMenuBar = new QMenuBar(this);
    m_pLayout->setMenuBar(m_pMenuBar);
  }
  m_pMenuBar->clear();
  if (pMenu == nullptr) return;
  for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
    // Only popups get a place on the bar; a plain command at the top level is left out.
    if (const CMenu* pPopup = pMenu->GetSubMenu(i)) {
      AddMenuItems(*pPopup, m_pMenuBar->addMenu(QString::fromStdString(pMenu->GetMenuItemText(i))));
    }
  }
  SyncMenuStates();
}

// Copies text, check mark and enabled state from the CMenu to the existing actions. It adds and
// removes none, so a menu with new items needs SetMenu. The order of the walk does not matter, as
// actions are found by id.
void CFrameWindow::SyncMenuStates() {
  if (m_pMenu == nullptr) return;
  std::vector<const CMenu*> pending = {m_pMenu};
  while (!pending.empty()) {
    const CMenu* menu = pending.back();
    pending.pop_back();
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
      if (const CMenu* pPopup = menu->GetSubMenu(i)) {
        pending.push_back(pPopup);
        continue;
      }
      const auto found = m_actions.find(menu->GetMenuItemID(i));
      if (found == m_actions.end()) continue;
      const UINT nState = menu->GetMenuState(i);
      const QString text = QString::fromStdString(menu->GetMenuItemText(i));
      if (found->second->text() != text) found->second->setText(text);
      // Comes before setChecked, which has no effect on an action that is not checkable. Once
      // checkable an action stays so: when MF_CHECKED goes away, only the tick does.
      found->second->setCheckable((nState & MF_CHECKED) != 0 || found->second->isCheckable());
      found->second->setChecked((nState & MF_CHECKED) != 0);
      found->second->setEnabled((nState & MF_GRAYED) == 0);
    }
  }
}

// Position 0 keeps the client above the status bar, whichever of the two is created first.
void CFrameWindow::SetClientWidget(QWidget* widget) { m_pLayout->insertWidget(0, widget); }

// Weights share a row until a 0, which takes a whole row for itself. {3, 1, 0, 2} gives a row
// split 3 to 1, a full-width part, then a new row with the last part; the parts are numbered 0 to
// 3 across the rows.
void CFrameWindow::CreateStatusParts(const std::vector<int>& weights) {
  // The labels are children of the bar and go with it, so m_parts is emptied too and a pointer
  // from StatusPart must not be kept across this call.
  delete m_pStatusBar;
  m_parts.clear();
  m_pStatusBar = new QWidget(this);
  auto* rows = new QVBoxLayout(m_pStatusBar);
  rows->setContentsMargins(2, 2, 2, 2);
  rows->setSpacing(2);
  QHBoxLayout* row = nullptr;
  for (const int weight : weights) {
    if (row == nullptr || weight == 0) {
      row = new QHBoxLayout();
      row->setSpacing(2);
      rows->addLayout(row);
    }
    auto* part = new QLabel(m_pStatusBar);
    part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // With its width hint ignored, a part gets its width from the weights alone, and a long text
    // cannot widen the fixed-size window.
    part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Gives a part without text the height of a line as well.
    part->setMinimumHeight(part->fontMetrics().height() + 4);
    row->addWidget(part, weight == 0 ? 1 : weight);
    m_parts.push_back(part);
    if (weight == 0) row = nullptr;
  }
  m_pLayout->addWidget(m_pStatusBar);
}

QLabel* CFrameWindow::StatusPart(int nPart) const {
  if (nPart < 0 || nPart >= static_cast<int>(m_parts.size())) return nullptr;
  return m_parts[static_cast<std::size_t>(nPart)];
}

void CFrameWindow::StartTimer(UINT_PTR nIDEvent, int nElapse) {
  // A reference into the map, so the timer created below is stored there. Each id has one QTimer,
  // connected once; starting it again restarts it with the new interval.
  QTimer*& timer = m_timers[nIDEvent];
  if (timer == nullptr) {
    timer = new QTimer(this);
    QObject::connect(timer, &QTimer::timeout, this, [this, nIDEvent] {
      DispatchMessage(Peer(), WM_TIMER, static_cast<WPARAM>(nIDEvent), 0);
    });
  }
  timer->start(nElapse);
}

// False for an id never started or already stopped. A stopped timer stays in the map for the next
// StartTimer.
bool CFrameWindow::StopTimer(UINT_PTR nIDEvent) {
  const auto found = m_timers.find(nIDEvent);
  if (found == m_timers.end() || !found->second->isActive()) return false;
  found->second->stop();
  return true;
}

void CFrameWindow::ShowWithoutActivation() {
  // The owner may be shown but not active yet; it is the one to keep the keyboard then.
  QWidget* active = QApplication::activeWindow();
  if (active == nullptr && parentWidget() != nullptr) active = parentWidget()->window();
  // The window that event() gives the keyboard back to if showing activates this one; null if this
  // one is active already, as there is nothing to give back.
  m_pHandBackTo = active != this ? active : nullptr;
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
  QTimer::singleShot(SHOW_ACTIVATION_MS, this, [this] { m_pHandBackTo = nullptr; });
}

bool CFrameWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && m_pHandBackTo != nullptr) {
    QWidget* previous = m_pHandBackTo;
    // Cleared before activating the other window, so the keyboard is handed back once and a later
    // activation by the user holds.
    m_pHandBackTo = nullptr;
    if (previous->isVisible()) previous->activateWindow();
  } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
    // A click or key press here means the user is working in this window, so it may keep the
    // activation.
    m_pHandBackTo = nullptr;
  }
  return QWidget::event(event);
}

// Looks the key up in the target's accelerator table, so the peer must be attached, as Create
// does. A key without a code or a command goes on to Qt's own handling.
void CFrameWindow::keyPressEvent(QKeyEvent* event) {
  const std::span<const ACCEL> table = Peer().Target()->GetAccelerators();
  const AcceleratorKey pressed = AcceleratorKeyOf(*event);
  const WORD command = pressed.key == 0 ? 0 : FindAcceleratorCommand(table, pressed.key, pressed.modifiers, false);
  if (command == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  SendCommand(command);
}

// Ignoring the event keeps Qt from closing the window itself, so a WM_CLOSE handler that does not
// call the default leaves it open.
void CFrameWindow::closeEvent(QCloseEvent* event) {
  // The close box sends WM_CLOSE; the window decides (by default it hides).
  event->ignore();
  DispatchMessage(Peer(), WM_CLOSE);
}

// Null for an object without a peer and for one whose widget is not a frame window; callers test
// for it.
CFrameWindow* FrameWindowOf(const CWnd* pWnd) {
  CWndPeer* peer = CWndPeer::Of(pWnd);
  return peer == nullptr ? nullptr : dynamic_cast<CFrameWindow*>(peer->m_pWidget);
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() { DestroyWindow(); }

const CMessageMap* CFrameWnd::GetMessageMap() const {
  // Built on the first call and shared by all CFrameWnd objects; messages not listed here are
  // looked up in CWnd's map.
  static const CMessageMap map(CWnd::GetMessageMap(), {
                                                          OnMessage<CFrameWnd>(WM_CLOSE, &CFrameWnd::OnClose),
                                                      });
  return &map;
}

BOOL CFrameWnd::Create(const char* lpszTitle, CWnd* pOwner) {
  if (IsAttached()) return FALSE;
  auto* window = new CFrameWindow();
  // Passing the flags again keeps this a top-level window; setParent without them would embed it
  // in the owner. As a child of the owner's window it is deleted along with it.
  if (CWndPeer* owner = CWndPeer::Of(pOwner)) window->setParent(owner->m_pWidget->window(), window->windowFlags());
  window->Peer().Attach(*this);
  SetWindowText(lpszTitle);
  return TRUE;
}

void CFrameWnd::DestroyWindow() {
  if (CFrameWindow* window = FrameWindowOf(this)) delete window;
}

// Default() leads to DefaultWindowProc, which hides the window.
void CFrameWnd::OnClose() { Default(); }

// The bar is built only if the window exists by now, so this belongs after Create.
void CFrameWnd::SetMenu(CMenu* pMenu) {
  m_pMenu = pMenu;
  if (CFrameWindow* window = FrameWindowOf(this)) window->SetMenu(pMenu);
}

// Flags and texts changed in the CMenu show on screen only after this call.
void CFrameWnd::DrawMenuBar() {
  if (CFrameWindow* window = FrameWindowOf(this)) window->SyncMenuStates();
}

BOOL CFrameWnd::CreateStatusBar(std::span<const int> partWeights) {
  CFrameWindow* window = FrameWindowOf(this);
  if (window == nullptr) return FALSE;
  window->CreateStatusParts(std::vector<int>(partWeights.begin(), partWeights.end()));
  return TRUE;
}

void CFrameWnd::SetStatusText(int nPart, const char* lpszText) {
  CFrameWindow* window = FrameWindowOf(this);
  if (QLabel* part = window == nullptr ? nullptr : window->StatusPart(nPart)) {
    part->setText(QString::fromUtf8(lpszText == nullptr ? "" : lpszText));
    // A part may be too narrow for its text; the tooltip shows it in full.
    part->setToolTip(part->text());
  }
}

CString CFrameWnd::GetStatusText(int nPart) const {
  CFrameWindow* window = FrameWindowOf(this);
  QLabel* part = window == nullptr ? nullptr : window->StatusPart(nPart);
  return part == nullptr ? CString() : part->text().toStdString();
}

void CFrameWnd::SetStatusWarning(int nPart, bool bWarning) {
  CFrameWindow* window = FrameWindowOf(this);
  QLabel* part = window == nullptr ? nullptr : window->StatusPart(nPart);
  if (part == nullptr) return;
  // IsStatusWarning reads the state back from this property rather than from the style sheet.
  part->setProperty("warning", bWarning);
  part->setStyleSheet(bWarning ? QStringLiteral("color: #C00000; font-weight: bold;") : QString());
}

bool CFrameWnd::IsStatusWarning(int nPart) const {
  CFrameWindow* window = FrameWindowOf(this);
  QLabel* part = window == nullptr ? nullptr : window->StatusPart(nPart);
  return part != nullptr && part->property("warning").toBool();
}

BOOL CFrameWnd::ShowWindow(int nCmdShow) {
  CFrameWindow* window = FrameWindowOf(this);
  if (window == nullptr) return FALSE;
  const BOOL bWasVisible = window->isVisible() ? TRUE : FALSE;
  switch (nCmdShow) {
    case SW_HIDE:
      window->hide();
      break;
    case SW_SHOWNOACTIVATE:
      window->ShowWithoutActivation();
      break;
    default:
      // Lifted for this one show, so that the window takes the keyboard here but not when it is
      // next shown without a request for it.
      window->setAttribute(Qt::WA_ShowWithoutActivating, false);
      window->show();
      window->raise();
      window->activateWindow();
      window->setAttribute(Qt::WA_ShowWithoutActivating, true);
      break;
  }
  return bWasVisible;
}

BOOL CFrameWnd::IsWindowVisible() const {
  CFrameWindow* window = FrameWindowOf(this);
  return window != nullptr && window->isVisible() ? TRUE : FALSE;
}

// May return before the window is visible, as showing waits for the other window.
void CFrameWnd::ShowBeside(const CWnd& other) {
  CFrameWindow* window = FrameWindowOf(this);
  CWndPeer* peer = CWndPeer::Of(&other);
  if (window == nullptr || peer == nullptr) return;
  ShowBesideWhenPlaced(window, peer->m_pWidget->window());
}

void CFrameWnd::RecalcLayout() {
  if (CFrameWindow* window = FrameWindowOf(this)) {
    // Recomputes the layout first, so that adjustSize works from the current size hint.
    window->layout()->activate();
    window->adjustSize();
  }
}

UINT_PTR CFrameWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
  CFrameWindow* window = FrameWindowOf(this);
  // Id 0 is refused because 0 is the result that reports failure.
  if (window == nullptr || nIDEvent == 0) return 0;
  window->StartTimer(nIDEvent, static_cast<int>(nElapse));
  return nIDEvent;
}

BOOL CFrameWnd::KillTimer(UINT_PTR nIDEvent) {
  CFrameWindow* window = FrameWindowOf(this);
  return window != nullptr && window->StopTimer(nIDEvent) ? TRUE : FALSE;
}
