#pragma once
// A class's message map: a table from (message, notification code, control id)
// to a handler member. Lookup walks from the class's own map to its bases';
// what no entry handles gets default processing.

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/core/messages.h"
#include "platform/core/types.h"

class CCmdTarget;

struct MessageMapEntry {
  UINT message;     // WM_COMMAND for notifications and commands
  UINT notifyCode;  // BN_CLICKED, LBN_SELCHANGE; 0 for plain messages and commands
  int id;           // control or command id; 0 for plain messages
  std::function<LRESULT(CCmdTarget& target, WPARAM wParam, LPARAM lParam)> invoke;
};

class CMessageMap {
public:
  CMessageMap(const CMessageMap* base, std::initializer_list<MessageMapEntry> entries);
  const MessageMapEntry* Find(UINT message, UINT notifyCode, int id) const;

private:
  const CMessageMap* m_pBase;
  std::vector<MessageMapEntry> m_entries;
};

// Entry builders; T is the class whose member handles the message.
template <class T>
MessageMapEntry OnNotify(UINT notifyCode, int controlId, void (T::*handler)()) {
  return {WM_COMMAND, notifyCode, controlId, [handler](CCmdTarget& t, WPARAM, LPARAM) -> LRESULT {
            (static_cast<T&>(t).*handler)();
            return 0;
          }};
}

template <class T>
MessageMapEntry OnCommand(int commandId, void (T::*handler)()) {
  return OnNotify<T>(0, commandId, handler);
}

// WM_PAINT and other messages without parameters.
template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)()) {
  return {message, 0, 0, [handler](CCmdTarget& t, WPARAM, LPARAM) -> LRESULT {
            (static_cast<T&>(t).*handler)();
            return 0;
          }};
}

// WM_SYSCOMMAND: the command id and the second parameter.
template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)(UINT, LPARAM)) {
  return {message, 0, 0, [handler](CCmdTarget& t, WPARAM w, LPARAM l) -> LRESULT {
            (static_cast<T&>(t).*handler)(static_cast<UINT>(w), l);
            return 0;
          }};
}

// WM_CHAR: the character code, the repeat count and the key flags.
template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)(UINT, UINT, UINT)) {
  return {message, 0, 0, [handler](CCmdTarget& t, WPARAM w, LPARAM l) -> LRESULT {
            (static_cast<T&>(t).*handler)(static_cast<UINT>(w), static_cast<UINT>(l & 0xFFFF),
                                           static_cast<UINT>((l >> 16) & 0xFFFF));
            return 0;
          }};
}

// WM_MOUSEMOVE, WM_LBUTTONDOWN: the key and button flags and the point in client coordinates.
template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)(UINT, CPoint)) {
  return {message, 0, 0, [handler](CCmdTarget& t, WPARAM w, LPARAM l) -> LRESULT {
            (static_cast<T&>(t).*handler)(static_cast<UINT>(w), CPoint{GET_X_LPARAM(l), GET_Y_LPARAM(l)});
            return 0;
          }};
}

// WM_TIMER: the timer's id.
template <class T>
MessageMapEntry OnMessage(UINT message, void (T::*handler)(UINT_PTR)) {
  return {message, 0, 0, [handler](CCmdTarget& t, WPARAM w, LPARAM) -> LRESULT {
            (static_cast<T&>(t).*handler)(static_cast<UINT_PTR>(w));
            return 0;
          }};
}
