#pragma once
// Whether a repeat field's text is one the main window's field lets one type:
// the offset fields take what their signed key filter lets through, the four
// bound fields only digits (their digits-only style), and the maximum
// repetitions anything. Pasted text can still hold anything.

#include <string_view>

#include "document/repeat_fields.h"

bool CanTypeIntoField(RepeatField field, std::string_view text);
