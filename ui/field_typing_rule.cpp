#include "ui/field_typing_rule.h"

#include <algorithm>

#include "ui/dialog_rules.h"
#include "ui/resources/main_dialog_template.h"
#include "ui/signed_char_rule.h"

namespace {

// The style the main dialog's template gives the field's entry.
DWORD FieldStyle(RepeatField field) {
  const auto pItem = std::find_if(std::begin(MAIN_DIALOG_ITEMS), std::end(MAIN_DIALOG_ITEMS),
                                  [field](const DialogItemTemplate& item) { return item.id == ControlIdOf(field); });
  return pItem == std::end(MAIN_DIALOG_ITEMS) ? 0 : pItem->style;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool CanTypeIntoField(RepeatField field, std::string_view text) {
  if (field == RepeatField::XOffset || field == RepeatField::YOffset) {
    // The filter takes a minus sign only at the start, but digits anywhere:
    // typed from the end back, with a digit put between two signs and deleted
    // again, any text of digits and minus signs can be made.
    // A control code such as backspace edits the text and is never part of it.
    return std::all_of(text.begin(), text.end(), [](char c) {
      const auto nChar = static_cast<unsigned char>(c);
      return nChar >= 0x20 && IsAcceptedChar(nChar, {}, 0);
    });
  }
  if (FieldStyle(field) & ES_NUMBER) return std::all_of(text.begin(), text.end(), IsDigit);
  return true;
}
