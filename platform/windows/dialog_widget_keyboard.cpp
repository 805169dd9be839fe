// The dialog manager's keyboard and the system menu of a dialog window. Keys
// reach the dialog before the control that has the focus, as on the original
// platform; the rules themselves are the window-free ones of dialog_navigation.

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "platform/windows/accelerator_keys.h"
#include "platform/windows/control_widget.h"
#include "platform/windows/dialog_widget.h"
#include "platform/windows/dispatch.h"
#include "platform/core/messages.h"

namespace {

bool IsPushButton(ControlRole role) {
  return role == ControlRole::PushButton || role == ControlRole::DefaultPushButton;
}

// Plain letters work as mnemonics only where the focus takes no characters.
bool TakesCharacters(ControlRole role) { return role == ControlRole::Edit || role == ControlRole::ListBox; }

// Qt's key code names the key and not its case, so the letter is lower case with or without Shift:
// Key_C gives 'a' + 2 = 'c'. 0 means neither letter nor digit.
char LetterOfKey(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<char>('a' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
  return 0;
}

}  // namespace

bool CDialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    // Returning true stops the event here, so the control never sees a key the dialog has used.
    if (HandleDialogKey(static_cast<QKeyEvent*>(event))) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// This gets keys pressed while the dialog itself has the focus, and those a control ignored and Qt
// passed up to its parent.
void CDialogWidget::keyPressEvent(QKeyEvent* event) {
  if (!HandleDialogKey(event)) QWidget::keyPressEvent(event);
}

// The fixed keys come first, then accelerators, arrows and mnemonics, and the first to take the
// key ends the search. So an accelerator on Alt+S wins over a mnemonic S. A case below that
// returns false leaves the key to the control and skips the later steps too.
bool CDialogWidget::HandleDialogKey(QKeyEvent* event) {
  // The keypad flag would make the exact comparisons below fail for keys of the number pad.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool alt = modifiers == Qt::AltModifier;
  const std::vector<DialogControlState> states = ControlStates();
  const int focused = FocusedControlIndex();
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
      // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift; both go backward.
      FocusControlAt(FindNextTabStop(states, focused,
                                     event->key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier)));
      // The key is taken even when no tab stop was found, so a plain Tab is not typed into an
      // edit.
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) return false;
      PressCommand(ResolveEnterCommand(states, focused));
      return true;
    case Qt::Key_Escape:
      if (modifiers != Qt::NoModifier) return false;
      // The command goes straight to the message map, so Escape works in a dialog without a Cancel
      // button.
      SendCommand(IDCANCEL, BN_CLICKED);
      return true;
    case Qt::Key_F1:
      if (modifiers != Qt::NoModifier) return false;
      SendCommand(ID_HELP, 0);
      return true;
    case Qt::Key_F4:
      if (!alt) return false;
      SendSystemCommand(SC_CLOSE);
      return true;
    case Qt::Key_Space:
      if (!alt) return false;
      // The menu opens at the top left of the client area. Without a system menu nothing opens,
      // but the key is still taken.
      ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
      return true;
    case Qt::Key_Menu:
      // An edit with the focus gets the Menu key itself.
      if (focused >= 0 && states[static_cast<std::size_t>(focused)].role == ControlRole::Edit) return false;
      ShowSystemMenu(mapToGlobal(QPoint(0, 0)));
      return true;
    default:
      break;
  }
  if (HandleAccelerator(event)) return true;
  if (HandleArrowInGroup(event)) return true;
  return HandleMnemonic(event);
}

bool CDialogWidget::HandleAccelerator(QKeyEvent* event) {
  const std::span<const ACCEL> table = Peer().Target()->GetAccelerators();
  if (table.empty()) return false;
  const AcceleratorKey pressed = AcceleratorKeyOf(*event);
  // A key of 0 is one that no table can name, so it is not looked up.
  if (pressed.key == 0) return false;
  const int focused = FocusedControlIndex();
  const bool bEditHasFocus =
      focused >= 0 && ControlStates()[static_cast<std::size_t>(focused)].role == ControlRole::Edit;
  const WORD command = FindAcceleratorCommand(table, pressed.key, pressed.modifiers, bEditHasFocus);
  // Command 0 means that no entry matched, and the key goes on to the arrows and mnemonics.
  if (command == 0) return false;
  SendCommand(command, 0);
  return true;
}

bool CDialogWidget::HandleArrowInGroup(QKeyEvent* event) {
  const int focused = FocusedControlIndex();
  if (focused < 0 || event->modifiers() != Qt::NoModifier) return false;
  const std::vector<DialogControlState> states = ControlStates();
  // Only push buttons give up their arrow keys; an edit needs them for its caret and a list for
  // its selection.
  if (!IsPushButton(states[static_cast<std::size_t>(focused)].role)) return false;
  bool backward = false;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      backward = true;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      break;
    default:
      return false;
  }
  const int next = FindNextGroupItem(states, focused, backward);
  if (next >= 0) FocusControlAt(next);
  // With no other item in the group the focus stays, yet the arrow is still used up.
  return true;
}

bool CDialogWidget::HandleMnemonic(QKeyEvent* event) {
  // Shift is left out, so Alt+Shift+S works like Alt+S.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  const char letter = LetterOfKey(event->key());
  if (letter == 0) return false;
  const std::vector<DialogControlState> states = ControlStates();
  const int focused = FocusedControlIndex();
  if (modifiers == Qt::NoModifier) {
    // With the focus in an edit or a list a plain S is input for that control; on a button it acts
    // as Alt+S would.
    if (focused >= 0 && TakesCharacters(states[static_cast<std::size_t>(focused)].role)) return false;
  } else if (modifiers != Qt::AltModifier) {
    return false;
  }
  const MnemonicTarget target = FindMnemonicTarget(states, focused, letter);
  switch (target.action) {
    case MnemonicAction::Focus:
      FocusControlAt(target.index);
      return true;
    case MnemonicAction::Press:
      // The states and m_controls share their order, so the target's index finds its id here.
      PressCommand(states[static_cast<std::size_t>(target.index)].id);
      return true;
    case MnemonicAction::None:
      // An Alt+letter that no control answers types nothing either.
      return modifiers == Qt::AltModifier;
  }
  return false;
}

void CDialogWidget::PressCommand(int nID) {
  for (Control& control : m_controls) {
    auto* button = dynamic_cast<QAbstractButton*>(control.widget);
    if (button != nullptr && control.control->Peer().m_nId == nID && button->isEnabled()) {
      // A real click makes the button send BN_CLICKED itself through NotifyDialog, just as a mouse
      // click does.
      button->click();
      // The handler may have destroyed the dialog along with m_controls, so the loop must not go
      // on after the click.
      return;
    }
  }
  // No enabled button has this id, so the command is sent without a click.
  SendCommand(nID, BN_CLICKED);
}

void CDialogWidget::contextMenuEvent(QContextMenuEvent* event) {
  // A right click on the bare dialog, a label or an icon opens the system menu, while one on a
  // push button does not. Requests from the keyboard skip this test of the position.
  if (event->reason() == QContextMenuEvent::Mouse) {
    CControlWidget* under = AsControlWidget(childAt(event->pos()));
    if (under != nullptr && under->Role() != ControlRole::Label && under->Role() != ControlRole::Icon) return;
  }
  ShowSystemMenu(event->globalPos());
}

void CDialogWidget::ShowSystemMenu(const QPoint& globalPos) {
  if (!m_bHasSystemMenu) return;
  QMenu menu(this);
  // The menu is built anew each time, so items added or changed through GetSystemMenu appear.
  for (int i = 0; i < m_systemMenu.GetMenuItemCount(); ++i) {
    if (m_systemMenu.GetMenuState(i) & MF_SEPARATOR) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromStdString(m_systemMenu.GetMenuItemText(i)));
    // The id travels with the action, so items with the same text remain distinct.
    action->setData(m_systemMenu.GetMenuItemID(i));
  }
  QAction* chosen = menu.exec(globalPos);
  // A dismissed menu gives nullptr and sends nothing. A choice goes through the message map, where
  // the dialog can handle its own added items; CarryOutSystemCommand ignores ids it does not know.
  if (chosen != nullptr) SendSystemCommand(chosen->data().toUInt());
}
