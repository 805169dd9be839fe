#pragma once
// File names and filter patterns with whether they match, shared by the
// matcher's own test and the test of the patterns handed to Qt's chooser.

struct MatchCase {
  const char* name;
  const char* pattern;
  bool matches;
};

// As on the original platform: any letter case, and "*.*" (any trailing ".*")
// also matches a name without a dot.
inline constexpr MatchCase MATCH_CASES[] = {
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

