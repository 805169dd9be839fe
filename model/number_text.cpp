#include "model/number_text.h"

#include <cstdio>

std::string FormatThousands(std::int64_t nValue) {
  // The magnitude in unsigned arithmetic, which the most negative value has too.
  const std::uint64_t nMagnitude =
      nValue < 0 ? 0 - static_cast<std::uint64_t>(nValue) : static_cast<std::uint64_t>(nValue);
  const std::string digits = std::to_string(nMagnitude);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return nValue < 0 ? "-" + text : text;
}

std::string FormatByteCount(std::int64_t nBytes) {
  return FormatThousands(nBytes) + (nBytes == 1 ? " byte" : " bytes");
}

std::string FormatSeconds(std::chrono::milliseconds wait) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(wait.count()) / 1000);
  return std::string(text) + (wait.count() == 1000 ? " second" : " seconds");
}
