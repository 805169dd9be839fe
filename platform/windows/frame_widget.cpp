#include "platform/windows/frame_widget.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <QVBoxLayout>
#include <vector>

#include "platform/windows/accelerator_keys.h"
#include "platform/windows/dispatch.h"
#include "platform/core/menu.h"
#include "platform/core/messages.h"
#include "platform/core/window_placement.h"
#include "platform/windows/keyboard_window.h"
#include "platform/windows/status_part_widget.h"

namespace {

// An activation this soon after showing came from the show, not from the user.
constexpr int SHOW_ACTIVATION_MS = 500;

// Around the status bar's rows and between its rows and parts.
constexpr int STATUS_MARGIN = 2;
constexpr int STATUS_SPACING = 2;

}  // namespace

CFrameWidget::CFrameWidget() : QWidget(nullptr, Qt::Window), CPeerWidget(this, 0), m_pLayout(new QVBoxLayout(this)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::ClickFocus);
  m_pLayout->setContentsMargins(0, 0, 0, 0);
  m_pLayout->setSpacing(0);
  m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

CFrameWidget::~CFrameWidget() = default;

CString CFrameWidget::GetText() const { return windowTitle().toStdString(); }

void CFrameWidget::SetText(const CString& text) { setWindowTitle(QString::fromStdString(text)); }

LRESULT CFrameWidget::DefaultWindowProc(UINT message, WPARAM, LPARAM) {
  if (message == WM_CLOSE) hide();
  return 0;
}

void CFrameWidget::SendCommand(UINT nID) {
  DispatchMessage(Peer(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(nID), 0), 0);
}

void CFrameWidget::AddMenuItems(const CMenu& menu, QMenu* target) {
  QActionGroup* choice = nullptr;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const UINT nState = menu.GetMenuState(i);
    if (!(nState & MF_RADIOCHECK)) choice = nullptr;
    if (nState & MF_SEPARATOR) {
      target->addSeparator();
    } else if (const CMenu* pPopup = menu.GetSubMenu(i)) {
      AddMenuItems(*pPopup, target->addMenu(QString::fromStdString(menu.GetMenuItemText(i))));
    } else {
      const UINT nID = menu.GetMenuItemID(i);
      QAction* action = target->addAction(QString::fromStdString(menu.GetMenuItemText(i)));
      // Keys reach the commands through the accelerator table, never through the action.
      action->setShortcutContext(Qt::WidgetShortcut);
      action->setCheckable((nState & (MF_RADIOCHECK | MF_CHECKABLE)) != 0);
      if (nState & MF_RADIOCHECK) {
        if (choice == nullptr) choice = new QActionGroup(target);
        // Exclusive, so that the style draws radio marks; the window still
        // decides what is chosen, through CheckMenuItem.
        choice->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        choice->addAction(action);
      }
      QObject::connect(action, &QAction::triggered, this, [this, nID] { SendCommand(nID); });
      QObject::connect(action, &QAction::hovered, this, [this, nID] {
        DispatchMessage(Peer(), WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(nID), 0), 0);
      });
      m_actions[nID] = action;
    }
  }
  QObject::connect(target, &QMenu::aboutToShow, this, [this] {
    DispatchMessage(Peer(), WM_INITMENUPOPUP, 0, 0);
    SyncMenuStates();
  });
  // A menu that closes leaves nothing highlighted, whether an item was chosen or not.
  QObject::connect(target, &QMenu::aboutToHide, this, [this] {
    DispatchMessage(Peer(), WM_MENUSELECT, MAKEWPARAM(0, MENU_CLOSED_FLAGS), 0);
  });
}

void CFrameWidget::SetMenu(const CMenu* pMenu) {
  m_pMenu = pMenu;
  m_actions.clear();
  if (m_pMenuBar == nullptr) {
    m_pMenuBar = new QMenuBar(this);
    m_pLayout->setMenuBar(m_pMenuBar);
  }
  m_pMenuBar->clear();
  if (pMenu == nullptr) return;
  for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
    if (const CMenu* pPopup = pMenu->GetSubMenu(i)) {
      AddMenuItems(*pPopup, m_pMenuBar->addMenu(QString::fromStdString(pMenu->GetMenuItemText(i))));
    }
  }
  SyncMenuStates();
}

void CFrameWidget::SyncMenuStates() {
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
      found->second->setCheckable((nState & MF_CHECKED) != 0 || found->second->isCheckable());
      found->second->setChecked((nState & MF_CHECKED) != 0);
      found->second->setEnabled((nState & MF_GRAYED) == 0);
    }
  }
}

void CFrameWidget::SetClientWidget(QWidget* widget) { m_pLayout->insertWidget(0, widget); }

void CFrameWidget::CreateStatusParts(const std::vector<int>& weights) {
  delete m_pStatusBar;
  m_parts.clear();
  m_rows.clear();
  m_pStatusBar = new QWidget(this);
  auto* rows = new QVBoxLayout(m_pStatusBar);
  rows->setContentsMargins(STATUS_MARGIN, STATUS_MARGIN, STATUS_MARGIN, STATUS_MARGIN);
  rows->setSpacing(STATUS_SPACING);
  QHBoxLayout* row = nullptr;
  for (const int weight : weights) {
    if (row == nullptr || weight <= 0) {
      row = new QHBoxLayout();
      row->setSpacing(STATUS_SPACING);
      rows->addLayout(row);
      m_rows.emplace_back();
    }
    auto* part = new CStatusPartWidget(m_pStatusBar);
    const int nStretch = weight == 0 ? 1 : std::abs(weight);
    row->addWidget(part, nStretch);
    m_rows.back().parts.push_back(static_cast<int>(m_parts.size()));
    m_parts.push_back(part);
    if (weight == 0) row = nullptr;
  }
  m_pLayout->addWidget(m_pStatusBar);
}

// Every part is one line high, whatever its text and width.
int CFrameWidget::StatusBarHeight() const {
  if (m_pStatusBar == nullptr) return 0;
  int nHeight = 2 * STATUS_MARGIN + STATUS_SPACING * std::max(static_cast<int>(m_rows.size()) - 1, 0);
  for (const StatusRow& row : m_rows) {
    int nRowHeight = 0;
    for (const int nPart : row.parts) nRowHeight = std::max(nRowHeight, m_parts[static_cast<std::size_t>(nPart)]->Height());
    nHeight += nRowHeight;
  }
  return nHeight;
}

QSize CFrameWidget::OuterSizeForView(QSize view) const {
  const QRect outer = frameGeometry();
  const QRect inside = geometry();
  const FrameMargins margins = MarginsBetween({outer.x(), outer.y(), outer.width(), outer.height()},
                                              {inside.x(), inside.y(), inside.width(), inside.height()});
  const int nMenuBar = m_pMenuBar == nullptr ? 0 : m_pMenuBar->heightForWidth(view.width());
  const PlacementSize size = FrameOuterSizeFor({view.width(), view.height()}, std::max(nMenuBar, 0),
                                               StatusBarHeight(), margins);
  return {size.width, size.height};
}

CStatusPartWidget* CFrameWidget::StatusPart(int nPart) const {
  if (nPart < 0 || nPart >= static_cast<int>(m_parts.size())) return nullptr;
  return m_parts[static_cast<std::size_t>(nPart)];
}

void CFrameWidget::StartTimer(UINT_PTR nIDEvent, int nElapse) {
  QTimer*& timer = m_timers[nIDEvent];
  if (timer == nullptr) {
    timer = new QTimer(this);
    QObject::connect(timer, &QTimer::timeout, this, [this, nIDEvent] {
      DispatchMessage(Peer(), WM_TIMER, static_cast<WPARAM>(nIDEvent), 0);
    });
  }
  timer->start(nElapse);
}

bool CFrameWidget::StopTimer(UINT_PTR nIDEvent) {
  const auto found = m_timers.find(nIDEvent);
  if (found == m_timers.end() || !found->second->isActive()) return false;
  found->second->stop();
  return true;
}

void CFrameWidget::ShowWithoutActivation() {
  // The owner may be shown but not active yet; it is the one to keep the keyboard then.
  QWidget* active = QApplication::activeWindow();
  if (active == nullptr && parentWidget() != nullptr) active = parentWidget()->window();
  m_pHandBackTo = active != this ? active : nullptr;
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  show();
  QTimer::singleShot(SHOW_ACTIVATION_MS, this, [this] { m_pHandBackTo = nullptr; });
}

bool CFrameWidget::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && m_pHandBackTo != nullptr) {
    // A modal window shown since, such as a chooser opened at start, takes the keyboard instead.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* previous = modal != nullptr && modal != this ? modal : m_pHandBackTo.data();
    m_pHandBackTo = nullptr;
    if (previous != nullptr && previous->isVisible()) ActivateWindow(previous);
  } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
    m_pHandBackTo = nullptr;
  }
  // Tab moves the focus within a window before any key handler sees it; a
  // Tab that the accelerators name is theirs instead.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool bTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (const WORD command = bTab ? AcceleratorCommandOf(*key) : 0) {
      SendCommand(command);
      return true;
    }
  }
  return QWidget::event(event);
}

WORD CFrameWidget::AcceleratorCommandOf(const QKeyEvent& event) {
  const std::span<const ACCEL> table = Peer().Target()->GetAccelerators();
  const AcceleratorKey pressed = AcceleratorKeyOf(event);
  return pressed.key == 0 ? 0 : FindAcceleratorCommand(table, pressed.key, pressed.modifiers, false);
}

void CFrameWidget::keyPressEvent(QKeyEvent* event) {
  const WORD command = AcceleratorCommandOf(*event);
  if (command == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  SendCommand(command);
}

void CFrameWidget::closeEvent(QCloseEvent* event) {
  // The close box sends WM_CLOSE; the window decides (by default it hides).
  event->ignore();
  DispatchMessage(Peer(), WM_CLOSE);
}

CFrameWidget* FrameWidgetOf(const CWnd* pWnd) {
  CWndPeer* peer = CWndPeer::Of(pWnd);
  return peer == nullptr ? nullptr : dynamic_cast<CFrameWidget*>(peer->m_pWidget);
}
