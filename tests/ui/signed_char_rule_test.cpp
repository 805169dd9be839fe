/*
 * Checks, without a window, which characters the offset fields let through, given the character
 * code, the text before the key and the start of the selection. Digits and backspace pass at each
 * position tried, while a minus passes only at position 0 of a text that does not already begin
 * with one. The function is called directly with plain values, so the cases share no state and
 * their order is free.
 */
#include "ui/signed_char_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The rule judges one key, not whether the result is a number. Typing 5 at position 0 of "-12" is
// accepted and gives "5-12", where a further minus at 0 is accepted too, because only a leading
// sign counts.
TEST(IsAcceptedChar, FiltersTypingInTheOffsetFields) {
  // The selection start is the caret, or the lower end of a selection.
  const struct {
    UINT nChar;
    std::string text;
    int nSelectionStart;
    bool expected;
    const char* what;
  } cases[] = {
      {'-', "", 0, true, "minus into an empty field"},
      {'-', "12", 0, true, "minus in front of digits"},
      {'-', "12", 1, false, "minus inside the number"},
      {'-', "12", 2, false, "minus behind the number"},
      {'-', "-12", 0, false, "second minus at the start"},
      {'-', "-12", 1, false, "second minus behind the first"},
      {'-', "5-12", 0, true, "minus in front of a digit typed before the sign"},
      {'0', "", 0, true, "digit 0"},
      {'9', "", 0, true, "digit 9"},
      {'5', "-12", 0, true, "digit in front of the minus"},
      {'7', "12", 2, true, "digit at the end"},
      {'3', "-12", 3, true, "digit behind a negative number"},
      {8, "", 0, true, "backspace in an empty field"},
      {8, "-12", 1, true, "backspace deleting the minus"},
      {8, "12", 2, true, "backspace at the end"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsAcceptedChar(c.nChar, c.text, c.nSelectionStart), c.expected) << c.what;
  }
}

TEST(IsAcceptedChar, DropsEverythingElse) {
  const struct {
    UINT nChar;
    const char* what;
  } cases[] = {
      {'+', "plus"},
      {' ', "blank"},
      {'.', "decimal point"},
      {',', "comma"},
      {'a', "letter"},
      {'X', "capital letter"},
      {'/', "just below the digits"},
      {':', "just above the digits"},
      {3, "Ctrl+C"},
      {22, "Ctrl+V"},
      {24, "Ctrl+X"},
      {26, "Ctrl+Z"},
      {0, "nul"},
      {7, "just below backspace"},
      {9, "tab"},
      {13, "carriage return"},
      {27, "escape"},
      {127, "delete character"},
      {0x130 + '0', "a code whose low byte would be a digit"},
      {0x100 + '-', "a code whose low byte would be a minus"},
      {0xFFFFFFFFu, "largest code"},
  };
  for (const auto& c : cases) {
    // The empty field is the stricter probe for the minus: 0x100 + '-' is 0x12D, which cut to one
    // byte would be '-' and pass here, while behind "12" a minus is refused anyway.
    EXPECT_FALSE(IsAcceptedChar(c.nChar, "", 0)) << c.what;
    EXPECT_FALSE(IsAcceptedChar(c.nChar, "12", 2)) << c.what;
  }
}

TEST(IsAcceptedChar, ReadsTheSignWhateverIsSelected) {
  // '-' over a whole selected "-12" is refused although it would replace the
  // sign; over a whole selected "12" it is accepted and leaves "-".
  EXPECT_FALSE(IsAcceptedChar('-', "-12", 0));
  // Only the lower end of the selection is passed, so a caret at 0 and a fully selected text
  // arrive as the same call and must get the same answer.
  EXPECT_TRUE(IsAcceptedChar('4', "-12", 0));
  EXPECT_TRUE(IsAcceptedChar('-', "12", 0));
}

}  // namespace
