#pragma once
// What a view shows once the document has carried out a user's action,
// beyond what the document itself now holds: the message boxes, in order,
// and the repeat field that is to get the keyboard focus after them.

#include <optional>
#include <string>
#include <vector>

#include "document/repeat_fields.h"

struct DocOutcome {
  std::vector<std::string> messages;
  std::optional<RepeatField> focusField;
};
