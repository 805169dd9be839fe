// The patterns the chooser on Qt is given match the same names as the
// original platform's rule.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include "tests/platform/core/file_match_cases.h"
#include "platform/core/file_filter.h"

namespace {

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
