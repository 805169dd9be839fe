#pragma once
// Accelerator tables: keys that send a command to a window, whatever control
// has the focus. The tables are constexpr data of the application's resources;
// finding the command of a key is a window-free rule.

#include <span>

#include "platform/core/types.h"

// Modifier flags of an entry and of a pressed key.
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
// Our own flag: the entry does not apply while an entry field has the focus,
// so that the field keeps the key.
constexpr BYTE FNOTINEDIT = 0x80;

// Key codes of an entry; letters and digits are their upper-case characters.
constexpr WORD VK_TAB = 0x09;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_ADD = 0x6B;
constexpr WORD VK_SUBTRACT = 0x6D;
constexpr WORD VK_F1 = 0x70;
constexpr WORD VK_F2 = 0x71;
constexpr WORD VK_OEM_PLUS = 0xBB;
constexpr WORD VK_OEM_MINUS = 0xBD;

struct ACCEL {
  BYTE fVirt;  // FSHIFT, FCONTROL, FALT, FNOTINEDIT
  WORD key;
  WORD cmd;
};

// The command of the first entry whose key and modifiers (Shift, Ctrl and Alt
// exactly) match, skipping FNOTINEDIT entries while an entry field has the
// focus; 0 when none matches.
WORD FindAcceleratorCommand(std::span<const ACCEL> table, WORD key, BYTE modifiers, bool bEditHasFocus);
