#pragma once
// A Qt key press as the key code and modifier flags of accelerator tables.

#include <QKeyEvent>

#include "platform/core/accelerators.h"

struct AcceleratorKey {
  WORD key;  // 0 for a key no table can name
  BYTE modifiers;
};

AcceleratorKey AcceleratorKeyOf(const QKeyEvent& event);
