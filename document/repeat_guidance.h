#pragma once
// The guidance the Information field gives on the selected lines: whether
// Repeat is offered for them, and if not, why. One line, a run of lines and
// lines picked apart from one another each get their own words.

#include <cstdint>
#include <string>

#include "model/run_plan.h"

struct RepeatGuidance {
  const char* text;  // goes into the Information field
  bool enableRepeatControls;
};

// What a rebuild of the list shows when no line is selected.
inline constexpr RepeatGuidance NO_SELECTION_GUIDANCE{
    "To repeat a command, you must first select the command you wish to repeat.", false};

// Lines picked with Ctrl+click that leave gaps between them.
inline constexpr RepeatGuidance NOT_CONSECUTIVE_GUIDANCE{
    "Only consecutive commands can be repeated as one group. Select a run of adjacent lines, with Shift+click or "
    "Shift+Up and Shift+Down.",
    false};

// The guidance on one selected command of this verdict.
RepeatGuidance GetCommandGuidance(RunVerdict verdict);

struct RunGuidance {
  std::string text;
  bool enableRepeatControls;
};

// The guidance on a run of nCommands commands of this verdict; for one command, that command's.
RunGuidance GetRunGuidance(RunVerdict verdict, std::int32_t nCommands);
