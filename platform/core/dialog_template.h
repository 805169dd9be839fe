#pragma once
// Dialog templates as constant data, in dialog units, controls in template
// order (which is also the tab order).

#include <span>

#include "platform/core/types.h"

enum class ControlClass { Button, Edit, Static, ListBox };

struct DialogItemTemplate {
  int id;  // -1 for a control without an id of its own
  ControlClass windowClass;
  const char* text;  // '&' marks the mnemonic
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
  UINT iconId = 0;  // the icon resource of an SS_ICON static
  DWORD helpId = 0;
};

struct DialogTemplate {
  bool extended;  // the extended form carries help ids, weight, italic and character set
  const char* caption;
  DWORD style;
  DWORD exStyle;
  short x, y, cx, cy;
  const char* typeface;
  WORD pointSize;
  WORD weight;
  BYTE italic;
  BYTE charset;
  DWORD helpId;
  std::span<const DialogItemTemplate> items;
};
