#include "ui/signed_char_rule.h"

namespace {

constexpr UINT CHAR_BACKSPACE = 8;

}  // namespace

bool IsAcceptedChar(UINT nChar, std::string_view text, int nSelectionStart) {
  if (nChar == '-') {
    // A minus replacing a selection that starts at 0 is still refused when the
    // text begins with one, so a field never gets a second sign by typing.
    return nSelectionStart == 0 && !text.starts_with('-');
  }
  if (nChar - '0' <= 9u) {
    return true;
  }
  return nChar == CHAR_BACKSPACE;
}
