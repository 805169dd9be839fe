/*
 * Turns key presses into character codes and sends each one through the control's message map as
 * WM_CHAR. Route keeps the key press and the current code only while it dispatches. Default
 * processing inside that dispatch can ask OriginalEvent for the real event, and
 * MakeKeyEventForChar builds one for a code that no key press carried.
 */
#include "platform/windows/char_keys.h"

#include <QScopedValueRollback>

#include "platform/windows/dispatch.h"
#include "platform/core/messages.h"

namespace {

constexpr UINT BACKSPACE = 8;
constexpr UINT TAB = 9;
constexpr UINT RETURN = 13;
constexpr UINT ESCAPE = 27;

}  // namespace

std::vector<UINT> CharCodesOfKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  if (alt && !ctrl) return {};  // Alt+key belongs to the dialog's mnemonics
  // Ctrl+C gives 'C' - 'A' + 1 = 3. Ctrl and Alt together go on to the text below, since AltGr may
  // be reported as both.
  if (ctrl && !alt) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return {static_cast<UINT>(key - Qt::Key_A + 1)};
    if (key == Qt::Key_BracketLeft) return {ESCAPE};
    return {};
  }
  switch (key) {
    case Qt::Key_Backspace:
      return {BACKSPACE};
    case Qt::Key_Tab:
      return {TAB};
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return {RETURN};
    case Qt::Key_Escape:
      return {ESCAPE};
    default:
      break;
  }
  std::vector<UINT> codes;
  for (const QChar c : text) {
    // Dropping control characters and 0x7F leaves Delete without a code, so Route returns false
    // and the widget handles it.
    if (c.unicode() >= 0x20 && c.unicode() != 0x7F) codes.push_back(c.unicode());
  }
  return codes;
}

QKeyEvent MakeKeyEventForChar(UINT code) {
  if (code == BACKSPACE) return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  // Code 8 was taken above, so it comes back as Backspace and not as Ctrl+H; code 3 gives Key_A +
  // 2, Ctrl+C.
  if (code >= 1 && code <= 26) {
    return QKeyEvent(QEvent::KeyPress, Qt::Key_A + static_cast<int>(code) - 1, Qt::ControlModifier,
                     QString(QChar(static_cast<char16_t>(code))));
  }
  return QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(static_cast<char16_t>(code))));
}

bool CCharRouter::Route(CWndPeer& peer, QKeyEvent* event) {
  const std::vector<UINT> codes = CharCodesOfKey(event->key(), event->modifiers(), event->text());
  if (codes.empty()) return false;
  // The rollbacks restore the earlier values when a handler throws or routes another key from
  // inside the dispatch.
  QScopedValueRollback<QKeyEvent*> keepEvent(m_pEvent, event);
  QScopedValueRollback<bool> keepSingle(m_bSingleChar, codes.size() == 1);
  const LPARAM repeatCount = 1;
  for (const UINT code : codes) {
    QScopedValueRollback<UINT> keepCode(m_nCode, code);
    DispatchMessage(peer, WM_CHAR, code, repeatCount);
  }
  event->accept();
  return true;
}

QKeyEvent* CCharRouter::OriginalEvent(UINT code) const {
  // A key press that made several characters is not handed back, as the widget would insert its
  // whole text once for each of them; nor is it when the handler asks for a changed code.
  return m_pEvent != nullptr && m_bSingleChar && m_nCode == code ? m_pEvent : nullptr;
}
