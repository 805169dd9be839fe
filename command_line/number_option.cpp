#include "command_line/number_option.h"

#include <charconv>

bool ParseWholeNumber(std::string_view text, int nMin, int nMax, int& nValue) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
  int nParsed = 0;
  const auto [pEnd, status] = std::from_chars(text.data(), text.data() + text.size(), nParsed);
  if (status != std::errc() || pEnd != text.data() + text.size() || nParsed < nMin || nParsed > nMax) return false;
  nValue = nParsed;
  return true;
}
