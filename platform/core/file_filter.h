#pragma once
// The open chooser's filter string and its patterns. Patterns match as on the
// original platform: regardless of letter case, and a trailing ".*" also
// matches a name without any dot, so "*.*" matches every file.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "Name|pattern|Name|pattern||" as (name, pattern) pairs in order; a name
// without a pattern is dropped.
std::vector<std::pair<std::string, std::string>> ParseFileFilter(std::string_view filter);

// One entry may hold several patterns separated by ';'.
bool MatchesFilePattern(std::string_view fileName, std::string_view patterns);

// Wildcard patterns ('*', '?', matched without regard to case) that together
// match exactly the names the entry's patterns match; for a chooser that
// knows no trailing-".*" rule.
std::vector<std::string> ExpandFilePatterns(std::string_view patterns);
