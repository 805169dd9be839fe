#pragma once
// A repeat request without the window: reading and checking the seven repeat
// fields, the loop that makes the copies, and the result text.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "model/repetition_rules.h"

class CPicCommandList;
class CRepetitionProgress;

struct RepeatParameters {
  std::int32_t nXOffset;
  std::int32_t nYOffset;
  std::int32_t nMinX;
  std::int32_t nMaxX;
  std::int32_t nMinY;
  std::int32_t nMaxY;
  std::int32_t nMaxRepetitions;
};

// The field texts as the dialog reads them, in the order they are checked.
struct RepeatFieldTexts {
  std::string strXOffset;
  std::string strYOffset;
  std::string strMinX;
  std::string strMaxX;
  std::string strMinY;
  std::string strMaxY;
  std::string strMaxRepetitions;
};

// The first fault found: the message to show and the control to give the focus.
struct RepeatFieldFailure {
  std::string message;
  int nControlId;
};

using RepeatValidation = std::variant<RepeatParameters, RepeatFieldFailure>;

// The offsets and the rectangle, as the repetition rules take them.
RepeatShift GetRepeatShift(const RepeatParameters& params);

// Leading white space, an optional sign, then digits up to the first other
// character. No digits reads as 0; out-of-range values stick at the nearer limit.
std::int32_t ParseFieldNumber(std::string_view text);

// Checks the fields in their fixed order and stops at the first fault.
RepeatValidation ValidateRepeatFields(const RepeatFieldTexts& texts);

// Copies the command at nSourceIndex, then each copy from the one before it,
// inserting each directly behind its source, until RepeatCommand refuses or
// nMaxRepetitions copies exist. Gives the number of copies made. Exhausted
// memory unwinds through it; CreateRepetitionsCatchingOutOfMemory is the form
// that keeps the count in that case.
int CreateRepetitions(CPicCommandList& list, int nSourceIndex, const RepeatParameters& params);

struct RepetitionOutcome {
  int nCount;
  bool bOutOfMemory;
  bool bStopped;  // pProgress stopped the loop
};

// The same loop, but when memory runs out (CMemoryException or std::bad_alloc)
// it stops there: the copies made so far stay in the list and are counted, and
// bOutOfMemory tells the caller to report it. pProgress, when given, hears
// how far the loop has got and may stop it.
RepetitionOutcome CreateRepetitionsCatchingOutOfMemory(CPicCommandList& list, int nSourceIndex,
                                                       const RepeatParameters& params,
                                                       CRepetitionProgress* pProgress = nullptr);

// The sentence that follows a result: saved, or not saved. It begins with a blank.
const char* FormatSaveSentence(bool bSaved);

// The count sentence followed by the saved or not-saved sentence.
std::string FormatRepeatResult(int nCount, bool bSaved);
