#include "platform/core/file_filter.h"

#include <cctype>

namespace {

std::vector<std::string_view> SplitPatterns(std::string_view patterns) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string_view part = patterns.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

bool SameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// '*' and '?' wildcards, letter case ignored.
bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0, starPattern = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && SameLetter(pattern[p], name[n])))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starPattern = p++;
      starName = n;
    } else if (starPattern != std::string_view::npos) {
      p = starPattern + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool EndsWithAnyExtension(std::string_view pattern) { return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*"; }

}  // namespace

std::vector<std::pair<std::string, std::string>> ParseFileFilter(std::string_view filter) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < filter.size()) {
    const std::size_t end = filter.find('|', start);
    if (end == std::string_view::npos) {
      fields.push_back(filter.substr(start));
      break;
    }
    fields.push_back(filter.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    if (fields[i].empty()) break;  // the "||" that ends the string
    if (fields[i + 1].empty()) continue;
    entries.emplace_back(std::string(fields[i]), std::string(fields[i + 1]));
  }
  return entries;
}

bool MatchesFilePattern(std::string_view fileName, std::string_view patterns) {
  for (const std::string_view pattern : ExpandFilePatterns(patterns)) {
    if (MatchesWildcard(fileName, pattern)) return true;
  }
  return false;
}

std::vector<std::string> ExpandFilePatterns(std::string_view patterns) {
  std::vector<std::string> expanded;
  for (const std::string_view pattern : SplitPatterns(patterns)) {
    if (pattern == "*.*") {
      expanded.emplace_back("*");
      continue;
    }
    expanded.emplace_back(pattern);
    if (EndsWithAnyExtension(pattern)) expanded.emplace_back(pattern.substr(0, pattern.size() - 2));
  }
  return expanded;
}
