#include "ui/field_typing_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CanTypeIntoField, TakesWhatEachFieldLetsOneType) {
  using enum RepeatField;
  const struct {
    RepeatField field;
    std::string text;
    bool expected;
  } cases[] = {
      {XOffset, "", true},        {XOffset, "-12", true},     {XOffset, "5-12", true},   {XOffset, "--", true},
      {YOffset, "167", true},     {XOffset, "12abc", false},  {XOffset, "+5", false},    {YOffset, " 3", false},
      {XOffset, "1.5", false},    {YOffset, "3\b", false},    {MinX, "", true},          {MinX, "40", true},
      {MaxX, "-5", false},        {MinY, "+5", false},        {MaxY, "45.9", false},     {MaxY, "1 ", false},
      {MaxRepetitions, "-4", true}, {MaxRepetitions, "lots", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanTypeIntoField(c.field, c.text), c.expected) << IndexOf(c.field) << " '" << c.text << "'";
  }
}

}  // namespace
