#pragma once
// Text that must stay on one line, such as a path inside a message that a
// tool prints as one line: its control characters are shown escaped.

#include <string>
#include <string_view>

// "a\nb" becomes "a\\nb"; tab and carriage return likewise, any other
// control character as \xHH. Every other byte stays as it is.
std::string EscapeControlCharacters(std::string_view text);
