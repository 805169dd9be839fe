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

bool ParsePictureNumber(const std::string& text, std::int32_t& nNumber, std::string& error) {
  int nParsed = 0;
  if (!ParseWholeNumber(text, 0, MAX_PICTURE_NUMBER, nParsed)) {
    error = "--picture takes a picture number from 0 to " + std::to_string(MAX_PICTURE_NUMBER) + ", not '" + text +
            "'";
    return false;
  }
  nNumber = nParsed;
  return true;
}
