/*
 * Groups the digits without their sign, which goes on last, so -123 gets no comma.
 */
#include "ui/number_text.h"

std::string FormatThousands(std::int64_t nValue) {
  const std::string digits = std::to_string(nValue < 0 ? -nValue : nValue);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return nValue < 0 ? "-" + text : text;
}
