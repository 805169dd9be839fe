#include "document/repeat_fields.h"

#include <limits>

#include "model/opcodes.h"

namespace {

bool IsFieldSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsOutside(std::int32_t nValue, std::int32_t nLowest, std::int32_t nHighest) {
  return nValue < nLowest || nValue > nHighest;
}

RepeatFieldFailure Fail(const char* message, RepeatField field) { return RepeatFieldFailure{message, field}; }

const std::string& TextOf(const RepeatFieldTexts& texts, RepeatField field) { return texts[IndexOf(field)]; }

}  // namespace

std::int32_t ParseFieldNumber(std::string_view text) {
  std::size_t nPos = 0;
  while (nPos < text.size() && IsFieldSpace(text[nPos])) {
    ++nPos;
  }
  bool bNegative = false;
  if (nPos < text.size() && (text[nPos] == '+' || text[nPos] == '-')) {
    bNegative = text[nPos] == '-';
    ++nPos;
  }
  // The magnitude stops growing one past the largest magnitude a result can
  // hold, so any number of digits saturates instead of overflowing.
  constexpr std::int64_t LIMIT = -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
  std::int64_t nMagnitude = 0;
  while (nPos < text.size() && text[nPos] >= '0' && text[nPos] <= '9') {
    nMagnitude = nMagnitude * 10 + (text[nPos] - '0');
    if (nMagnitude > LIMIT) {
      nMagnitude = LIMIT + 1;
    }
    ++nPos;
  }
  const std::int64_t nValue = bNegative ? -nMagnitude : nMagnitude;
  if (nValue > std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  if (nValue < std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(nValue);
}

RepeatValidation ValidateRepeatFields(const RepeatFieldTexts& texts) {
  using enum RepeatField;
  RepeatParameters params{};
  if (TextOf(texts, XOffset).empty()) return Fail("An x offset must be entered", XOffset);
  params.nXOffset = ParseFieldNumber(TextOf(texts, XOffset));
  if (IsOutside(params.nXOffset, -PICTURE_MAX_X, PICTURE_MAX_X)) {
    return Fail("The x offset must be between -159 and 159", XOffset);
  }
  if (TextOf(texts, YOffset).empty()) return Fail("A y offset must be entered", YOffset);
  params.nYOffset = ParseFieldNumber(TextOf(texts, YOffset));
  if (IsOutside(params.nYOffset, -PICTURE_MAX_Y, PICTURE_MAX_Y)) {
    return Fail("The y offset must be between -167 and 167", YOffset);
  }
  if (params.nXOffset == 0 && params.nYOffset == 0) return Fail("The x and y offsets cannot both be zero", XOffset);
  if (TextOf(texts, MinX).empty()) return Fail("A minimum x must be entered", MinX);
  params.nMinX = ParseFieldNumber(TextOf(texts, MinX));
  if (TextOf(texts, MaxX).empty()) return Fail("A maximum x must be entered", MaxX);
  params.nMaxX = ParseFieldNumber(TextOf(texts, MaxX));
  if (!IsMaxXOnCanvas(params.nMaxX)) return Fail("The maximum x may not be greater than 159", MaxX);
  if (params.nMaxX < params.nMinX) return Fail("The maximum x may not be smaller than the mimimum x", MaxX);
  if (TextOf(texts, MinY).empty()) return Fail("A minimum y must be entered", MinY);
  params.nMinY = ParseFieldNumber(TextOf(texts, MinY));
  if (TextOf(texts, MaxY).empty()) return Fail("A maximum y must be entered", MaxY);
  params.nMaxY = ParseFieldNumber(TextOf(texts, MaxY));
  if (!IsMaxYOnCanvas(params.nMaxY)) return Fail("The maximum y may not be greater than 167", MaxY);
  if (params.nMaxY < params.nMinY) return Fail("The maximum y may not be smaller than the minimum y", MaxY);
  if (TextOf(texts, MaxRepetitions).empty()) {
    return Fail("A maximum number of repetitions must be given", MaxRepetitions);
  }
  params.nMaxRepetitions = ParseFieldNumber(TextOf(texts, MaxRepetitions));
  return params;
}

std::optional<RepeatParameters> CheckRepeatFieldsSilently(const RepeatFieldTexts& texts) {
  const RepeatValidation validation = ValidateRepeatFields(texts);
  if (const auto* pParams = std::get_if<RepeatParameters>(&validation)) return *pParams;
  return std::nullopt;
}

std::variant<FieldOffsets, RepeatFieldFailure> ValidateOffsetFields(const RepeatFieldTexts& texts) {
  // The offsets are checked first, so with the other fields at their start
  // texts only an offset can fail.
  RepeatFieldTexts offsetsOnly = REPEAT_FIELD_START_TEXTS;
  offsetsOnly[IndexOf(RepeatField::XOffset)] = texts[IndexOf(RepeatField::XOffset)];
  offsetsOnly[IndexOf(RepeatField::YOffset)] = texts[IndexOf(RepeatField::YOffset)];
  const RepeatValidation validation = ValidateRepeatFields(offsetsOnly);
  if (const auto* pFailure = std::get_if<RepeatFieldFailure>(&validation)) return *pFailure;
  const RepeatParameters& params = std::get<RepeatParameters>(validation);
  return FieldOffsets{params.nXOffset, params.nYOffset};
}
