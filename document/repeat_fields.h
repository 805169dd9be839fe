#pragma once
// The seven fields of a repeat request as the user types them: their start
// texts, how a field's text reads as a number, and the check of all seven in
// their fixed order, which stops at the first fault with its message.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/repetition_rules.h"

// In the order they are checked.
enum class RepeatField { XOffset, YOffset, MinX, MaxX, MinY, MaxY, MaxRepetitions };
constexpr std::size_t REPEAT_FIELD_COUNT = 7;

using RepeatFieldTexts = std::array<std::string, REPEAT_FIELD_COUNT>;

constexpr std::size_t IndexOf(RepeatField field) { return static_cast<std::size_t>(field); }

// What each field holds before the user types: no offsets, the whole canvas, a thousand copies.
inline const RepeatFieldTexts REPEAT_FIELD_START_TEXTS = {"0", "0", "0", "159", "0", "167", "1000"};

// The first fault found: the message to show and the field it is about.
struct RepeatFieldFailure {
  std::string message;
  RepeatField field;
};

using RepeatValidation = std::variant<RepeatParameters, RepeatFieldFailure>;

// Leading white space, an optional sign, then digits up to the first other
// character. No digits reads as 0; out-of-range values stick at the nearer limit.
std::int32_t ParseFieldNumber(std::string_view text);

// Checks the fields in their fixed order and stops at the first fault.
RepeatValidation ValidateRepeatFields(const RepeatFieldTexts& texts);

// The x and y offsets, checked as Repeat checks them, for the edits that
// take them: the failure is one of the offset fields'.
struct FieldOffsets {
  std::int32_t nXOffset;
  std::int32_t nYOffset;
};
std::variant<FieldOffsets, RepeatFieldFailure> ValidateOffsetFields(const RepeatFieldTexts& texts);

// The parameters Repeat would act on, or none when a check fails.
std::optional<RepeatParameters> CheckRepeatFieldsSilently(const RepeatFieldTexts& texts);
