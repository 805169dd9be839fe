#include "system/line_text.h"

#include <gtest/gtest.h>

namespace {

TEST(LineTextTest, ControlCharactersAreEscapedAndEverythingElseKept) {
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"plain/path.012", "plain/path.012"},
      {"two\nlines", "two\\nlines"},
      {"tab\there\rback", "tab\\there\\rback"},
      {std::string("nul\0bell\a", 9), "nul\\x00bell\\x07"},
      {"del\x7F", "del\\x7F"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped) << c.escaped;
}

}  // namespace
