#pragma once
// Typed keys as the window system's character messages: each character of a
// key press reaches the edit's class as WM_CHAR, control codes of Ctrl+letter
// (3, 22, 24, 26 for Ctrl+C, V, X, Z) and backspace (8) included. Keys that
// make no character (Delete, arrows) give none.

#include <QKeyEvent>
#include <vector>

#include "platform/core/types.h"

std::vector<UINT> CharCodesOfKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

// A key event that makes exactly the character code, for default processing
// of a WM_CHAR that no key press carried.
QKeyEvent MakeKeyEventForChar(UINT code);

struct CWndPeer;

// Sends the characters of key presses through the control's message map and
// keeps the key press at hand, so that default processing can hand the very
// same event to the Qt widget.
class CCharRouter {
public:
  // False when the key makes no character and is the widget's own to handle.
  bool Route(CWndPeer& peer, QKeyEvent* event);
  // The key press that the WM_CHAR being dispatched came from, or nullptr.
  QKeyEvent* OriginalEvent(UINT code) const;

private:
  QKeyEvent* m_pEvent = nullptr;
  UINT m_nCode = 0;
  bool m_bSingleChar = false;
};
