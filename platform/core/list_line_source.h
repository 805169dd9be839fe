#pragma once
// Where a list box takes the text of its lines. The owner keeps the lines, or
// makes each one from its own data when asked, and the list asks only for the
// lines it shows, so that a list of two billion lines costs no more to show
// than a list of ten.

#include <cstdint>
#include <limits>
#include <string>

// The most lines a list box holds; line numbers are signed 32-bit.
constexpr std::int32_t MAX_LIST_LINES = std::numeric_limits<std::int32_t>::max();

class CListLineSource {
public:
  virtual ~CListLineSource() = default;
  // The text of line nLine, 0 <= nLine < the count the list box was given.
  virtual std::string GetLineText(std::int32_t nLine) const = 0;
};
