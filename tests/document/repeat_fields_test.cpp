/*
 * Checks how the seven texts of the repeat fields become numbers, and which of them are refused
 * with which message. ParseFieldNumber reports no errors: a text without digits gives zero, so
 * what is no number can be caught only by the checks that follow. ValidateRepeatFields goes
 * through the fields in order and stops at the first fault, returning a variant with either the
 * finished RepeatParameters or a message and the field it belongs to. Tables of texts and expected
 * results drive the tests, and rows with several faults at once pin the order of the checks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "document/repeat_fields.h"

namespace {

// Numbers beyond 32 bits stick at these two ends instead of wrapping round.
constexpr std::int32_t INT32_LOWEST = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t INT32_HIGHEST = std::numeric_limits<std::int32_t>::max();

TEST(ParseFieldNumber, ReadsSignAndDigits) {
  const struct {
    std::string text;
    std::int32_t expected;
  } cases[] = {
      {"0", 0},
      {"159", 159},
      {"-159", -159},
      {"+42", 42},
      {"007", 7},
      {"  12", 12},                 // leading blanks
      {"\t\n\v\f\r 9", 9},          // every kind of leading white space
      {" -3", -3},
      {"12abc", 12},                // the rest after the digits is ignored
      {"12 34", 12},
      {"-2147483648", INT32_LOWEST},
      {"2147483647", INT32_HIGHEST},
      {"2147483648", INT32_HIGHEST},  // one past the top sticks at the top
      {"-2147483649", INT32_LOWEST},
      {"4294967297", INT32_HIGHEST},  // would wrap to 1 in 32 bits
      {"-4294967297", INT32_LOWEST},
      {"99999999999999999999999999", INT32_HIGHEST},
      {"-99999999999999999999999999", INT32_LOWEST},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseFieldNumber(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

// A text without digits counts as 0, not as an error. The validation thus takes "-" or "abc" for a
// typed zero, while an empty text is told apart as not entered.
TEST(ParseFieldNumber, ReadsZeroWithoutDigits) {
  const char* const cases[] = {
      "",      // empty
      "-",     // lone minus
      "+",     // lone plus
      "   ",   // blanks only
      "\t",    // tab only
      "abc",   // letters
      "+-5",   // a second sign is not a digit
      "- 5",   // blank between sign and digits
      "x12",   // digits behind a letter
  };
  for (const char* text : cases) {
    EXPECT_EQ(ParseFieldNumber(text), 0) << "text \"" << text << "\"";
  }
}

RepeatFieldTexts ValidTexts() {
  return {"10", "0", "0", "159", "0", "167", "1000"};
}

// Rows with two faults fix the order of the checks. A max x of 160 with a min x of 200 is reported
// as above 159, so the limit comes before the comparison; x from 51 to 50 with empty y fields is
// reported for x, so x is finished before y. An offset of 4294967297 would be 1 after wrapping in
// 32 bits and pass; it is held at the top and so refused.
TEST(ValidateRepeatFields, ReportsTheFirstFault) {
  // One case per step and its edge values; fields are x offset, y offset,
  // min x, max x, min y, max y, max repetitions.
  const struct {
    RepeatFieldTexts texts;
    std::string message;
    // Where two fields are at fault together, one is named: the x offset when both offsets are
    // zero, the maximum when it lies below the minimum.
    RepeatField focus;
  } cases[] = {
      {{"", "0", "0", "159", "0", "167", "1000"}, "An x offset must be entered", RepeatField::XOffset},
      {{"", "", "", "", "", "", ""}, "An x offset must be entered", RepeatField::XOffset},
      {{"160", "0", "0", "159", "0", "167", "1"}, "The x offset must be between -159 and 159", RepeatField::XOffset},
      {{"-160", "0", "0", "159", "0", "167", "1"}, "The x offset must be between -159 and 159", RepeatField::XOffset},
      {{"4294967297", "0", "0", "159", "0", "167", "1"}, "The x offset must be between -159 and 159",
       RepeatField::XOffset},
      {{"-2147483648", "0", "0", "159", "0", "167", "1"}, "The x offset must be between -159 and 159",
       RepeatField::XOffset},
      {{"160", "", "", "", "", "", ""}, "The x offset must be between -159 and 159", RepeatField::XOffset},
      {{"1", "", "0", "159", "0", "167", "1"}, "A y offset must be entered", RepeatField::YOffset},
      {{"1", "168", "0", "159", "0", "167", "1"}, "The y offset must be between -167 and 167", RepeatField::YOffset},
      {{"1", "-168", "0", "159", "0", "167", "1"}, "The y offset must be between -167 and 167", RepeatField::YOffset},
      {{"0", "0", "0", "159", "0", "167", "1"}, "The x and y offsets cannot both be zero", RepeatField::XOffset},
      {{"-", "abc", "", "", "", "", ""}, "The x and y offsets cannot both be zero", RepeatField::XOffset},
      {{"1", "0", "", "159", "0", "167", "1"}, "A minimum x must be entered", RepeatField::MinX},
      {{"1", "0", "0", "", "0", "167", "1"}, "A maximum x must be entered", RepeatField::MaxX},
      {{"1", "0", "0", "160", "0", "167", "1"}, "The maximum x may not be greater than 159", RepeatField::MaxX},
      {{"1", "0", "200", "160", "0", "167", "1"}, "The maximum x may not be greater than 159", RepeatField::MaxX},
      {{"1", "0", "0", "4294967296", "0", "167", "1"}, "The maximum x may not be greater than 159",
       RepeatField::MaxX},
      {{"1", "0", "200", "159", "0", "167", "1"}, "The maximum x may not be smaller than the mimimum x",
       RepeatField::MaxX},
      {{"1", "0", "51", "50", "", "", ""}, "The maximum x may not be smaller than the mimimum x", RepeatField::MaxX},
      {{"1", "0", "0", "159", "", "167", "1"}, "A minimum y must be entered", RepeatField::MinY},
      {{"1", "0", "0", "159", "0", "", "1"}, "A maximum y must be entered", RepeatField::MaxY},
      {{"1", "0", "0", "159", "0", "168", "1"}, "The maximum y may not be greater than 167", RepeatField::MaxY},
      {{"1", "0", "0", "159", "200", "168", "1"}, "The maximum y may not be greater than 167", RepeatField::MaxY},
      {{"1", "0", "0", "159", "200", "167", "1"}, "The maximum y may not be smaller than the minimum y",
       RepeatField::MaxY},
      {{"1", "0", "0", "159", "0", "167", ""}, "A maximum number of repetitions must be given",
       RepeatField::MaxRepetitions},
  };
  for (const auto& c : cases) {
    const RepeatValidation result = ValidateRepeatFields(c.texts);
    const auto* failure = std::get_if<RepeatFieldFailure>(&result);
    // ASSERT rather than EXPECT, since the pointer is dereferenced next and would be null if the
    // texts had been accepted.
    ASSERT_NE(failure, nullptr) << "expected \"" << c.message << "\"";
    EXPECT_EQ(failure->message, c.message);
    EXPECT_EQ(failure->field, c.focus) << c.message;
  }
}

TEST(ValidateRepeatFields, AcceptsEdgeValues) {
  // A minimum has no range of its own, so -20 passes here, while 200 is refused above only through
  // the maximum. The repetitions have none either: 0 and -5 are handed on as they are, and
  // 99999999999 arrives as the 32-bit top.
  const struct {
    RepeatFieldTexts texts;
    // The inner braces hold the two offsets and the four limits, the number behind them the
    // maximum of repetitions.
    RepeatParameters expected;
  } cases[] = {
      {{"159", "0", "0", "159", "0", "167", "1000"}, {{159, 0, 0, 159, 0, 167}, 1000}},
      {{"-159", "0", "0", "159", "0", "167", "1000"}, {{-159, 0, 0, 159, 0, 167}, 1000}},
      {{"0", "167", "0", "159", "0", "167", "1"}, {{0, 167, 0, 159, 0, 167}, 1}},
      {{"0", "-167", "0", "159", "0", "167", "1"}, {{0, -167, 0, 159, 0, 167}, 1}},
      {{"12abc", "-", "0", "159", "0", "167", "1"}, {{12, 0, 0, 159, 0, 167}, 1}},  // digits then letters
      {{"1", "0", "45", "45", "60", "60", "1"}, {{1, 0, 45, 45, 60, 60}, 1}},       // max equal to min
      {{"1", "0", "-20", "10", "-5", "10", "1"}, {{1, 0, -20, 10, -5, 10}, 1}},     // pasted negative minimums
      {{"1", "0", "0", "159", "0", "167", "0"}, {{1, 0, 0, 159, 0, 167}, 0}},       // no repetitions at all
      {{"1", "0", "0", "159", "0", "167", "-5"}, {{1, 0, 0, 159, 0, 167}, -5}},
      {{"1", "0", "0", "159", "0", "167", "abc"}, {{1, 0, 0, 159, 0, 167}, 0}},
      {{"1", "0", "0", "159", "0", "167", "99999999999"}, {{1, 0, 0, 159, 0, 167}, INT32_HIGHEST}},
  };
  for (const auto& c : cases) {
    const RepeatValidation result = ValidateRepeatFields(c.texts);
    const auto* params = std::get_if<RepeatParameters>(&result);
    // std::get would throw if the variant held parameters, but the streamed text is evaluated only
    // when the assertion fails, and then the variant holds the failure.
    ASSERT_NE(params, nullptr) << "x offset \"" << c.texts[0] << "\" failed: "
                               << std::get<RepeatFieldFailure>(result).message;
    EXPECT_EQ(params->nXOffset, c.expected.nXOffset);
    EXPECT_EQ(params->nYOffset, c.expected.nYOffset);
    EXPECT_EQ(params->nMinX, c.expected.nMinX);
    EXPECT_EQ(params->nMaxX, c.expected.nMaxX);
    EXPECT_EQ(params->nMinY, c.expected.nMinY);
    EXPECT_EQ(params->nMaxY, c.expected.nMaxY);
    EXPECT_EQ(params->nMaxRepetitions, c.expected.nMaxRepetitions);
  }
}

TEST(ValidateRepeatFields, AcceptsTheDefaultsOnceAnOffsetIsSet) {
  EXPECT_TRUE(std::holds_alternative<RepeatParameters>(ValidateRepeatFields(ValidTexts())));
}

}  // namespace
