#include "edit_tool/edit_options.h"

#include <array>
#include <climits>
#include <string_view>
#include <utility>
#include <vector>

#include "command_line/command_line.h"
#include "command_line/number_option.h"

namespace {

constexpr const char* SYNOPSIS =
    "PICTURE --commands FIRST-LAST (--delete | --move DX DY |\n"
    "         --mirror horizontal|vertical [--about run|canvas] |\n"
    "         --copy-to OTHER_PICTURE [--to-picture N] --after N) [--dry-run]\n"
    "   or: quorvel-edit GAME_FOLDER --picture N --commands FIRST-LAST ...";

constexpr const char* DESCRIPTION =
    "Edits a run of commands of the AGI picture resource PICTURE as the Edit menu\n"
    "of Quorvel's picture window does, without a window, and saves the picture:\n"
    "--delete takes the lines out, --move moves every point of them, --mirror\n"
    "mirrors them about their own middle or the middle of the picture, and\n"
    "--copy-to pastes them into another picture behind its line N, with the\n"
    "commands that keep the drawing state of both pictures as it was. With\n"
    "--picture N (or --to-picture N for the other picture), the picture is one of\n"
    "an AGI game's, taken from its folder and saved back into it.";

constexpr const char* NOTES =
    "Line numbers count from 0 at the top of the list, as quorvel-repeat --list\n"
    "prints it. DX and DY are the texts of the x and y offset fields of Quorvel's\n"
    "window, checked as the window checks them. An edit is made whole or not at\n"
    "all: a move or mirror that would put a point off the picture is refused.\n"
    "\n"
    "Exit status: 0 when the edit was made and saved (or previewed), 1 when a\n"
    "picture cannot be read or saved or the edit is refused, 2 for a bad command\n"
    "line.";

constexpr std::array<const char*, 4> ACTIONS = {"--delete", "--move", "--mirror", "--copy-to"};

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

CCommandLine MakeEditCommandLine() {
  CCommandLine commandLine(EDIT_TOOL_NAME, SYNOPSIS, DESCRIPTION, NOTES);
  commandLine.AddOperand("PICTURE", "the picture resource file, or the game's folder");
  commandLine.AddTextOption("--picture", "N", "work on picture N of the game PICTURE", false);
  commandLine.AddTextOption("--commands", "FIRST-LAST", "the lines FIRST to LAST of the list (or one line N)", false);
  commandLine.AddFlag("--delete", "take the lines out of the picture");
  commandLine.AddTextOption("--move", "DX DY", "move every point by DX and DY", false);
  commandLine.AddTextOption("--mirror", "AXIS", "mirror left to right (horizontal) or top to bottom (vertical)",
                            false);
  commandLine.AddTextOption("--about", "CENTRE", "mirror about the lines' own middle (run, the default) or the\n"
                                                 "picture's (canvas)", false);
  commandLine.AddTextOption("--copy-to", "OTHER_PICTURE", "paste the lines into another picture", false);
  commandLine.AddTextOption("--to-picture", "N", "the other picture is picture N of the game OTHER_PICTURE", false);
  commandLine.AddTextOption("--after", "N", "paste behind line N of the other picture", false);
  commandLine.AddFlag("--dry-run", "say what the edit would make; write nothing");
  return commandLine;
}

// --move takes two values, which the shared command line does not: they are
// joined into one text before it parses.
bool JoinMoveValues(std::span<const char* const> arguments, std::vector<std::string>& joined, std::string& error) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") {
      joined.insert(joined.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i), arguments.end());
      return true;
    }
    if (argument != "--move") {
      joined.emplace_back(argument);
      continue;
    }
    if (i + 2 >= arguments.size() || std::string_view(arguments[i + 1]).starts_with("--") ||
        std::string_view(arguments[i + 2]).starts_with("--")) {
      return Fail(error, "--move needs two values, DX and DY");
    }
    joined.emplace_back("--move=" + std::string(arguments[i + 1]) + " " + arguments[i + 2]);
    i += 2;
  }
  return true;
}

// "FIRST-LAST" or "N", each a line number, the first no later than the last.
bool ParseLines(const std::string& text, std::int32_t& nFirst, std::int32_t& nLast) {
  const std::size_t nDash = text.find('-');
  int nFrom = 0;
  int nTo = 0;
  const std::string_view whole(text);
  if (nDash == std::string::npos) {
    if (!ParseWholeNumber(whole, 0, INT_MAX, nFrom)) return false;
    nTo = nFrom;
  } else if (!ParseWholeNumber(whole.substr(0, nDash), 0, INT_MAX, nFrom) ||
             !ParseWholeNumber(whole.substr(nDash + 1), 0, INT_MAX, nTo) || nTo < nFrom) {
    return false;
  }
  nFirst = nFrom;
  nLast = nTo;
  return true;
}

bool TakeAction(const CCommandLine& commandLine, EditOptions& options, std::string& error) {
  const char* pChosen = nullptr;
  for (std::size_t i = 0; i < ACTIONS.size(); ++i) {
    if (!commandLine.IsGiven(ACTIONS[i])) continue;
    if (pChosen) return Fail(error, std::string(pChosen) + " and " + ACTIONS[i] + " cannot be given together");
    pChosen = ACTIONS[i];
    options.action = static_cast<EditAction>(i);
  }
  if (!pChosen) {
    return Fail(error, "nothing to do: give --delete, --move DX DY, --mirror AXIS or --copy-to OTHER_PICTURE");
  }
  const bool bMirror = options.action == EditAction::Mirror;
  const bool bCopy = options.action == EditAction::CopyTo;
  if (commandLine.IsGiven("--about") && !bMirror) return Fail(error, "--about goes with --mirror");
  for (const char* copyOption : {"--after", "--to-picture"}) {
    if (commandLine.IsGiven(copyOption) && !bCopy) return Fail(error, std::string(copyOption) + " goes with --copy-to");
  }
  return true;
}

bool TakeActionValues(const CCommandLine& commandLine, EditOptions& options, std::string& error) {
  if (options.action == EditAction::Move) {
    const std::string values = commandLine.GetText("--move");
    const std::size_t nBlank = values.find(' ');
    options.xOffsetText = values.substr(0, nBlank);
    options.yOffsetText = nBlank == std::string::npos ? "" : values.substr(nBlank + 1);
  } else if (options.action == EditAction::Mirror) {
    const std::string axis = commandLine.GetText("--mirror");
    if (axis != "horizontal" && axis != "vertical") {
      return Fail(error, "--mirror takes horizontal or vertical, not '" + axis + "'");
    }
    options.axis = axis == "horizontal" ? MirrorAxis::Horizontal : MirrorAxis::Vertical;
    const std::string about = commandLine.IsGiven("--about") ? commandLine.GetText("--about") : "run";
    if (about != "run" && about != "canvas") return Fail(error, "--about takes run or canvas, not '" + about + "'");
    options.about = about == "run" ? MirrorAbout::Run : MirrorAbout::Canvas;
  } else if (options.action == EditAction::CopyTo) {
    options.targetPath = commandLine.GetText("--copy-to");
    if (!commandLine.IsGiven("--after")) return Fail(error, "--copy-to needs --after N, the line to paste behind");
    const std::string after = commandLine.GetText("--after");
    int nAfter = 0;
    if (!ParseWholeNumber(after, 0, INT_MAX, nAfter)) {
      return Fail(error, "--after takes a line number of the other picture's list, from 0, not '" + after + "'");
    }
    options.nAfterLine = nAfter;
    if (commandLine.IsGiven("--to-picture") &&
        !ParsePictureNumber(commandLine.GetText("--to-picture"), options.nTargetPicture, error)) {
      return false;
    }
  }
  return true;
}

bool TakeRequest(const CCommandLine& commandLine, EditOptions& options, std::string& error) {
  if (!commandLine.GetOnlyOperand("picture", options.picturePath, error)) return false;
  if (commandLine.IsGiven("--picture") &&
      !ParsePictureNumber(commandLine.GetText("--picture"), options.nPicture, error)) {
    return false;
  }
  if (!TakeAction(commandLine, options, error)) return false;
  if (!commandLine.IsGiven("--commands")) return Fail(error, "the edit needs --commands FIRST-LAST");
  const std::string lines = commandLine.GetText("--commands");
  if (!ParseLines(lines, options.nFirstLine, options.nLastLine)) {
    return Fail(error, "--commands takes a run of lines FIRST-LAST of the list, in order, such as 4-6, not '" + lines +
                           "'");
  }
  options.bDryRun = commandLine.IsGiven("--dry-run");
  return TakeActionValues(commandLine, options, error);
}

}  // namespace

bool ParseEditOptions(std::span<const char* const> arguments, EditOptions& options, std::string& error) {
  options = EditOptions();
  error.clear();
  std::vector<std::string> joined;
  if (!JoinMoveValues(arguments, joined, error)) return false;
  std::vector<const char*> pointers;
  for (const std::string& argument : joined) pointers.push_back(argument.c_str());
  CCommandLine commandLine = MakeEditCommandLine();
  ToolRequest request = ToolRequest::run;
  if (!commandLine.Parse(pointers, request, error)) return false;
  options.bHelp = request == ToolRequest::help;
  options.bVersion = request == ToolRequest::version;
  if (request != ToolRequest::run) return true;
  return TakeRequest(commandLine, options, error);
}

std::string GetEditUsage() { return MakeEditCommandLine().GetHelp(); }

std::string GetEditVersion() { return MakeEditCommandLine().GetVersionText(); }
