#pragma once
// The key filter of the two offset fields: digits and backspace anywhere, and
// one minus sign at the very start. CSignedEdit asks this for every typed key.

#include <string_view>

#include "platform/core/types.h"

// nSelectionStart is the lower end of the field's selection, or the caret.
bool IsAcceptedChar(UINT nChar, std::string_view text, int nSelectionStart);
