// The chooser's filter string and the way its patterns match file names.

#include <gtest/gtest.h>

#include "file_match_cases.h"
#include "platform/core/file_filter.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST(ParseFileFilter, GivesTheEntriesInOrder) {
  struct Case {
    const char* filter;
    Entries expected;
  };
  const Case cases[] = {
      {"AGI Picture Resources (picture*.*)|picture*.*|All Files (*.*)|*.*||",
       {{"AGI Picture Resources (picture*.*)", "picture*.*"}, {"All Files (*.*)", "*.*"}}},
      {"Text|*.txt;*.log||", {{"Text", "*.txt;*.log"}}},
      {"Text|*.txt", {{"Text", "*.txt"}}},         // without the closing "||"
      {"Text|*.txt|Lonely||", {{"Text", "*.txt"}}},  // a name without a pattern
      {"", {}},
      {"||", {}},
  };
  for (const Case& test : cases) EXPECT_EQ(ParseFileFilter(test.filter), test.expected) << test.filter;
}

TEST(MatchesFilePattern, MatchesAsTheOriginalChooserDoes) {
  for (const MatchCase& test : MATCH_CASES) {
    EXPECT_EQ(MatchesFilePattern(test.name, test.pattern), test.matches) << test.name << " ~ " << test.pattern;
  }
}

}  // namespace
