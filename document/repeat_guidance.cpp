#include "document/repeat_guidance.h"

#include "document/count_text.h"

namespace {

constexpr const char* REPEATABLE_TEXT =
    "To repeat the selected command, fill out the information to the right of the command list box "
    "and click Repeat.";
constexpr const char* NO_COORDINATES_TEXT =
    "Commands that do not have x and y coordinates cannot be repeated.";
constexpr const char* END_PICTURE_TEXT = "The end picture command may not be repeated.";
constexpr const char* PEN_LAYOUT_TEXT =
    "These commands switch between a splatter and a solid pen while a pen plot in them uses the pen from before "
    "them, so they cannot be repeated as one group.";

}  // namespace

RepeatGuidance GetCommandGuidance(RunVerdict verdict) {
  switch (verdict) {
    case RunVerdict::Repeatable:
      return {REPEATABLE_TEXT, true};
    case RunVerdict::HoldsEnd:
      return {END_PICTURE_TEXT, false};
    case RunVerdict::NoCoordinates:
      return {NO_COORDINATES_TEXT, false};
    case RunVerdict::PenLayoutChanges:
      break;
  }
  return {PEN_LAYOUT_TEXT, false};
}

RunGuidance GetRunGuidance(RunVerdict verdict, std::int32_t nCommands) {
  if (nCommands > 1 && verdict == RunVerdict::Repeatable) {
    return {"To repeat the " + FormatThousands(nCommands) +
                " selected commands as one group, fill out the information to the right of the command list box "
                "and click Repeat.",
            true};
  }
  const RepeatGuidance guidance = GetCommandGuidance(verdict);
  return {guidance.text, guidance.enableRepeatControls};
}
