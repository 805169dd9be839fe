#include "repeat_tool/repeat_options.h"

#include <array>
#include <climits>
#include <string_view>
#include <utility>

#include "command_line/command_line.h"
#include "command_line/number_option.h"

namespace {

constexpr const char* SYNOPSIS =
    "PICTURE --list\n"
    "   or: quorvel-repeat PICTURE --command N [--x-offset TEXT] [--y-offset TEXT]\n"
    "         [--min-x TEXT] [--max-x TEXT] [--min-y TEXT] [--max-y TEXT]\n"
    "         [--max-repetitions TEXT] [--dry-run]\n"
    "   or: quorvel-repeat PICTURE --commands FIRST-LAST [the same options]\n"
    "   or: quorvel-repeat GAME_FOLDER --picture N (--list | --command N ... |\n"
    "         --commands FIRST-LAST ...)";

constexpr const char* DESCRIPTION =
    "Repeats a drawing command of the AGI picture resource PICTURE as Quorvel's\n"
    "Repeat button does, without a window: copies of the command on line N of the\n"
    "command list go in directly behind it, each moved by the offsets from the one\n"
    "before, until a copy would leave the rectangle or the maximum is reached, and\n"
    "the picture is saved. --commands repeats the lines FIRST to LAST as one group,\n"
    "as when they are selected together. --list prints the list, each line after\n"
    "its number. With --picture N, PICTURE is an AGI game's folder (or one of its\n"
    "directory files), and picture N is taken from the game and saved back into it.";

constexpr const char* NOTES =
    "Each field option takes the text of the field of the same name in Quorvel's\n"
    "window, and the texts are checked as the window checks them, in the same\n"
    "order; a text the window's field would not let one type is read as pasted\n"
    "text is, with a warning that gives the number it was read as. Line numbers\n"
    "count from 0 at the top of the list; the number at the start of a line of\n"
    "the list is the command's byte offset.\n"
    "\n"
    "The picture is written to a new file that replaces the old one only when it\n"
    "is complete, so a failed save leaves the old picture as it was. Ctrl+C stops\n"
    "a long request as Cancel does: the copies made so far are kept and saved.\n"
    "\n"
    "Exit status: 0 when the copies were made and saved (or listed, or previewed),\n"
    "1 when the picture cannot be read or saved or the request is refused, 2 for\n"
    "a bad command line.";

struct FieldOption {
  const char* name;
  const char* description;
};

// In the order of RepeatField.
constexpr std::array<FieldOption, REPEAT_FIELD_COUNT> FIELD_OPTIONS = {{
    {"--x-offset", "X offset of each repetition, against the one before"},
    {"--y-offset", "Y offset of each repetition, against the one before"},
    {"--min-x", "don't draw left of x"},
    {"--max-x", "don't draw right of x"},
    {"--min-y", "don't draw above y"},
    {"--max-y", "don't draw below y"},
    {"--max-repetitions", "maximum repetitions"},
}};

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

CCommandLine MakeRepeatCommandLine() {
  CCommandLine commandLine(REPEAT_TOOL_NAME, SYNOPSIS, DESCRIPTION, NOTES);
  commandLine.AddOperand("PICTURE", "the picture resource file, or the game's folder");
  commandLine.AddTextOption("--picture", "N", "work on picture N (0 to " + std::to_string(MAX_PICTURE_NUMBER) +
                                                  ") of the game PICTURE",
                            false);
  commandLine.AddFlag("--list", "print the command list, one line each after its number and a tab");
  commandLine.AddTextOption("--command", "N", "repeat the command on line N of the list, counted from 0", false);
  commandLine.AddTextOption("--commands", "FIRST-LAST", "repeat the lines FIRST to LAST of the list as one group",
                            false);
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) {
    const std::string startText = REPEAT_FIELD_START_TEXTS[i];
    commandLine.AddTextOption(FIELD_OPTIONS[i].name, "TEXT",
                              std::string(FIELD_OPTIONS[i].description) + " (" + startText + " when not given)", true);
  }
  commandLine.AddFlag("--dry-run", "say how many copies Repeat would make and how large the\npicture would be; "
                                   "write nothing");
  return commandLine;
}

// The three things the tool can be asked to do, of which it does one.
constexpr std::array<const char*, 3> CHOICES = {"--list", "--command", "--commands"};
constexpr const char* LINES_NEEDED = "--command N or --commands FIRST-LAST";

// What goes with --command or --commands, named in field order.
const char* FindRequestOption(const CCommandLine& commandLine) {
  for (const FieldOption& option : FIELD_OPTIONS) {
    if (commandLine.IsGiven(option.name)) return option.name;
  }
  return commandLine.IsGiven("--dry-run") ? "--dry-run" : nullptr;
}

// The file, or the game and the number of its picture.
bool TakePicture(const CCommandLine& commandLine, RepeatOptions& options, std::string& error) {
  if (!commandLine.GetOnlyOperand("picture", options.picturePath, error)) return false;
  return !commandLine.IsGiven("--picture") ||
         ParsePictureNumber(commandLine.GetText("--picture"), options.nPicture, error);
}

// One of the choices, and nothing that belongs to another.
bool TakeChoice(const CCommandLine& commandLine, RepeatOptions& options, std::string& error) {
  const char* pChosen = nullptr;
  for (const char* choice : CHOICES) {
    if (!commandLine.IsGiven(choice)) continue;
    if (pChosen) return Fail(error, std::string(pChosen) + " and " + choice + " cannot be given together");
    pChosen = choice;
  }
  options.bList = pChosen == CHOICES[0];
  const char* pRequestOption = FindRequestOption(commandLine);
  if (pChosen == nullptr && pRequestOption == nullptr) {
    return Fail(error, std::string("nothing to do: give --list, ") + LINES_NEEDED);
  }
  if (pChosen == nullptr) return Fail(error, std::string(pRequestOption) + " needs " + LINES_NEEDED);
  if (options.bList && pRequestOption) {
    return Fail(error, std::string(pRequestOption) + " goes with --command or --commands, not --list");
  }
  return true;
}

// "FIRST-LAST", each a line number, the first no later than the last.
bool ParseLineRun(const std::string& text, RepeatOptions& options) {
  const std::size_t nDash = text.find('-');
  int nFirst = 0;
  int nLast = 0;
  if (nDash == std::string::npos || !ParseWholeNumber(std::string_view(text).substr(0, nDash), 0, INT_MAX, nFirst) ||
      !ParseWholeNumber(std::string_view(text).substr(nDash + 1), 0, INT_MAX, nLast) || nLast < nFirst) {
    return false;
  }
  options.nFirstLine = nFirst;
  options.nLastLine = nLast;
  return true;
}

bool TakeLines(const CCommandLine& commandLine, RepeatOptions& options, std::string& error) {
  if (commandLine.IsGiven("--commands")) {
    const std::string run = commandLine.GetText("--commands");
    return ParseLineRun(run, options) ||
           Fail(error, "--commands takes a run of lines FIRST-LAST of the list, in order, such as 4-6, not '" + run +
                           "'");
  }
  const std::string line = commandLine.GetText("--command");
  int nLine = 0;
  if (!ParseWholeNumber(line, 0, INT_MAX, nLine)) {
    return Fail(error, "--command takes a line number of the list, from 0, not '" + line + "'");
  }
  options.nFirstLine = nLine;
  options.nLastLine = nLine;
  return true;
}

bool TakeRequest(const CCommandLine& commandLine, RepeatOptions& options, std::string& error) {
  if (!TakeLines(commandLine, options, error)) return false;
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) {
    if (commandLine.IsGiven(FIELD_OPTIONS[i].name)) options.fieldTexts[i] = commandLine.GetText(FIELD_OPTIONS[i].name);
  }
  options.bDryRun = commandLine.IsGiven("--dry-run");
  return true;
}

}  // namespace

const char* GetFieldOptionName(RepeatField field) { return FIELD_OPTIONS[IndexOf(field)].name; }

bool ParseRepeatOptions(std::span<const char* const> arguments, RepeatOptions& options, std::string& error) {
  options = RepeatOptions();
  error.clear();
  CCommandLine commandLine = MakeRepeatCommandLine();
  ToolRequest request = ToolRequest::run;
  if (!commandLine.Parse(arguments, request, error)) return false;
  options.bHelp = request == ToolRequest::help;
  options.bVersion = request == ToolRequest::version;
  if (request != ToolRequest::run) return true;
  return TakePicture(commandLine, options, error) && TakeChoice(commandLine, options, error) &&
         (options.bList || TakeRequest(commandLine, options, error));
}

std::string GetRepeatUsage() { return MakeRepeatCommandLine().GetHelp(); }

std::string GetRepeatVersion() { return MakeRepeatCommandLine().GetVersionText(); }
