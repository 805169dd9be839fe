/*
 * Turns the texts of the seven repeat fields into numbers, runs the copying loop with them and
 * words the result. ValidateRepeatFields gives either a filled RepeatParameters or the first
 * failure, and only the former can go on to one of the two functions that make copies. Both of
 * those reduce it to a RepeatShift and hand it to RepeatInSequence, which reports its count
 * through a reference. No state is kept between calls.
 */
#include "ui/repeat_request.h"

#include <cstdio>
#include <limits>
#include <new>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/repetition_loop.h"
#include "platform/core/exceptions.h"
#include "ui/resources/resource_ids.h"

namespace {

// Comparing with the six characters directly keeps the result independent of the locale and also
// works for a negative char, which std::isspace does not accept.
bool IsFieldSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Both limits belong to the range: with -159 and 159, 159 passes and 160 does not.
bool IsOutside(std::int32_t nValue, std::int32_t nLowest, std::int32_t nHighest) {
  return nValue < nLowest || nValue > nHighest;
}

RepeatFieldFailure Fail(const char* message, int nControlId) {
  return RepeatFieldFailure{message, nControlId};
}

}  // namespace

// The values are matched by position and share one type, so the compiler cannot notice two that
// change places.
RepeatShift GetRepeatShift(const RepeatParameters& params) {
  return {params.nXOffset, params.nYOffset, params.nMinX, params.nMaxX, params.nMinY, params.nMaxY};
}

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
      // LIMIT is 2147483648. Held at 2147483649, the magnitude still fits in 64 bits after another
      // digit is added, and it stays beyond both 32-bit limits, so the clamps below catch it with
      // either sign.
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
  RepeatParameters params{};
  // Only an empty text counts as missing. A text such as "abc" reads as 0 and goes on to the range
  // checks.
  if (texts.strXOffset.empty()) return Fail("An x offset must be entered", IDC_X_OFFSET);
  params.nXOffset = ParseFieldNumber(texts.strXOffset);
  if (IsOutside(params.nXOffset, -PICTURE_MAX_X, PICTURE_MAX_X)) {
    // The limits are written out in the message, so it must change together with PICTURE_MAX_X.
    return Fail("The x offset must be between -159 and 159", IDC_X_OFFSET);
  }
  if (texts.strYOffset.empty()) return Fail("A y offset must be entered", IDC_Y_OFFSET);
  params.nYOffset = ParseFieldNumber(texts.strYOffset);
  if (IsOutside(params.nYOffset, -PICTURE_MAX_Y, PICTURE_MAX_Y)) {
    return Fail("The y offset must be between -167 and 167", IDC_Y_OFFSET);
  }
  // One offset may be zero, as in 0 and 5, but with both zero each copy would lie exactly on its
  // source.
  if (params.nXOffset == 0 && params.nYOffset == 0) {
    return Fail("The x and y offsets cannot both be zero", IDC_X_OFFSET);
  }
  if (texts.strMinX.empty()) return Fail("A minimum x must be entered", IDC_MIN_X);
  params.nMinX = ParseFieldNumber(texts.strMinX);
  if (texts.strMaxX.empty()) return Fail("A maximum x must be entered", IDC_MAX_X);
  params.nMaxX = ParseFieldNumber(texts.strMaxX);
  if (params.nMaxX > PICTURE_MAX_X) return Fail("The maximum x may not be greater than 159", IDC_MAX_X);
  // This also bounds the minimum from above: a minimum of 200 with a maximum of 159 ends here, and
  // the focus goes to the maximum.
  if (params.nMaxX < params.nMinX) {
    return Fail("The maximum x may not be smaller than the mimimum x", IDC_MAX_X);
  }
  if (texts.strMinY.empty()) return Fail("A minimum y must be entered", IDC_MIN_Y);
  params.nMinY = ParseFieldNumber(texts.strMinY);
  if (texts.strMaxY.empty()) return Fail("A maximum y must be entered", IDC_MAX_Y);
  params.nMaxY = ParseFieldNumber(texts.strMaxY);
  if (params.nMaxY > PICTURE_MAX_Y) return Fail("The maximum y may not be greater than 167", IDC_MAX_Y);
  if (params.nMaxY < params.nMinY) {
    return Fail("The maximum y may not be smaller than the minimum y", IDC_MAX_Y);
  }
  if (texts.strMaxRepetitions.empty()) {
    return Fail("A maximum number of repetitions must be given", IDC_MAX_REPETITIONS);
  }
  params.nMaxRepetitions = ParseFieldNumber(texts.strMaxRepetitions);
  return params;
}

int CreateRepetitions(CPicCommandList& list, int nSourceIndex, const RepeatParameters& params) {
  std::int32_t nCount = 0;
  RepeatInSequence(list, nSourceIndex, GetRepeatShift(params), params.nMaxRepetitions, nullptr, nCount);
  return nCount;
}

RepetitionOutcome CreateRepetitionsCatchingOutOfMemory(CPicCommandList& list, int nSourceIndex,
                                                       const RepeatParameters& params,
                                                       CRepetitionProgress* pProgress) {
  // Declared outside the try block so that the handlers can still read the count after the
  // exception has left RepeatInSequence.
  std::int32_t nCount = 0;
  try {
    const RepetitionEnd end =
        RepeatInSequence(list, nSourceIndex, GetRepeatShift(params), params.nMaxRepetitions, pProgress, nCount);
    return {nCount, false, end == RepetitionEnd::Stopped};
  } catch (const CMemoryException&) {
    return {nCount, true, false};
  } catch (const std::bad_alloc&) {
    return {nCount, true, false};
  }
}

const char* FormatSaveSentence(bool bSaved) {
  return bSaved ? " Modified picture resource was saved to disk."
                : " An error occurred saving the modified picture. It has not been saved to disk.";
}

std::string FormatRepeatResult(int nCount, bool bSaved) {
  // The fixed text takes 43 characters, an int at most 11 and the terminator one, so at most 55 of
  // the 64 bytes are used.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d repetitions of the operation were created.", nCount);
  return buffer + std::string(FormatSaveSentence(bSaved));
}
