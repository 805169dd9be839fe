// The chooser's filter string and the way its patterns match file names.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include "platform/file_filter.h"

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

struct MatchCase {
  const char* name;
  const char* pattern;
  bool matches;
};

// As on the original platform: any letter case, and "*.*" (any trailing ".*")
// also matches a name without a dot.
const MatchCase MATCH_CASES[] = {
    {"picture.001", "picture*.*", true},
    {"PICTURE.001", "picture*.*", true},
    {"Picture.A", "picture*.*", true},
    {"picture", "picture*.*", true},
    {"pictures", "picture*.*", true},
    {"pic.001", "picture*.*", false},
    {"view.001", "picture*.*", false},
    {"README", "*.*", true},
    {"a.b.c", "*.*", true},
    {".hidden", "*.*", true},
    {"notes.TXT", "*.txt", true},
    {"notes.txt.bak", "*.txt", false},
    {"notes", "*.txt", false},
    {"a1", "a?", true},
    {"a", "a?", false},
    {"log.7", "*.txt;log.?", true},  // one entry, two patterns
    {"pic", "pic.*", true},
    {"picture", "pic.*", false},
};

TEST(MatchesFilePattern, MatchesAsTheOriginalChooserDoes) {
  for (const MatchCase& test : MATCH_CASES) {
    EXPECT_EQ(MatchesFilePattern(test.name, test.pattern), test.matches) << test.name << " ~ " << test.pattern;
  }
}

// The chooser on Qt matches each expanded pattern as a case-insensitive
// wildcard; the expansion must give the same answers as the original rule.
TEST(ExpandFilePatterns, QtWildcardsOfTheExpansionMatchTheSameNames) {
  for (const MatchCase& test : MATCH_CASES) {
    bool matched = false;
    for (const std::string& pattern : ExpandFilePatterns(test.pattern)) {
      const QRegularExpression wildcard(
          QRegularExpression::wildcardToRegularExpression(QString::fromStdString(pattern)),
          QRegularExpression::CaseInsensitiveOption);
      matched = matched || wildcard.match(QString::fromUtf8(test.name)).hasMatch();
    }
    EXPECT_EQ(matched, test.matches) << test.name << " ~ " << test.pattern;
  }
  EXPECT_EQ(ExpandFilePatterns("*.*"), std::vector<std::string>{"*"});
  EXPECT_EQ(ExpandFilePatterns("picture*.*"), (std::vector<std::string>{"picture*.*", "picture*"}));
  EXPECT_EQ(ExpandFilePatterns(" *.txt ; *.log"), (std::vector<std::string>{"*.txt", "*.log"}));
}

}  // namespace
