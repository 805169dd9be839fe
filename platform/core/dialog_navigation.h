#pragma once
// The dialog manager's keyboard rules over a dialog's controls in template
// order: the next tab stop, the control a mnemonic reaches and what Enter
// presses. They need no window, so tests run them on plain tables.

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/types.h"

enum class ControlRole { PushButton, DefaultPushButton, Edit, ListBox, Label, Icon };

struct DialogControlState {
  int id;
  ControlRole role;
  bool tabStop;
  bool group;  // WS_GROUP: starts a group
  bool enabled;
  bool visible;
  char mnemonic;  // lower-case, 0 when the text has none
};

// Where the focus can go at all: enabled, visible and neither a label nor an icon.
bool CanTakeFocus(const DialogControlState& control);

// The tab stop after (or before, for Shift+Tab) the control at index current,
// wrapping around; current may be -1 when no control has the focus. Gives -1
// when there is no tab stop.
int FindNextTabStop(std::span<const DialogControlState> controls, int current, bool backward);

// The first tab stop in template order, where the focus goes when the dialog
// opens; -1 when there is none.
int FindFirstTabStop(std::span<const DialogControlState> controls);

// The character after the first single '&' of a control's text, lower-cased;
// "&&" is a literal ampersand. 0 when there is none.
char MnemonicOf(std::string_view text);

enum class MnemonicAction { None, Focus, Press };

struct MnemonicTarget {
  MnemonicAction action;
  int index;  // the control to focus or press; -1 with None
  bool operator==(const MnemonicTarget&) const = default;
};

// Searches from the control after the focused one, wrapping around, for an
// enabled, visible control whose mnemonic is key (any case). A label hands
// the focus to the next control after it in template order that can take it;
// a push button is pressed; any other control takes the focus.
MnemonicTarget FindMnemonicTarget(std::span<const DialogControlState> controls, int focused, char key);

// The command Enter gives: the focused push button; else the dialog's default
// push button when it is enabled; else IDOK.
int ResolveEnterCommand(std::span<const DialogControlState> controls, int focused);

// The control before or after the one at index current within its group (from
// a WS_GROUP control up to the next one), wrapping inside the group, that can
// take the focus; the arrow keys move so between push buttons. -1 when none.
int FindNextGroupItem(std::span<const DialogControlState> controls, int current, bool backward);
