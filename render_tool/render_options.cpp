#include "render_tool/render_options.h"

#include <climits>
#include <utility>

#include "command_line/command_line.h"
#include "command_line/number_option.h"

namespace {

constexpr const char* SYNOPSIS =
    "PICTURE [--visual OUT.png] [--priority OUT.png] [--upto N] [--scale K]\n"
    "       quorvel-render GAME_FOLDER --picture N [--visual OUT.png] [--priority OUT.png] [--upto N] [--scale K]\n"
    "       quorvel-render GAME_FOLDER --all OUT_FOLDER [--scale K]";

constexpr const char* DESCRIPTION =
    "Draws the AGI picture resource PICTURE as a player's interpreter draws it and\n"
    "writes its visual screen, its priority screen or both as PNG images. At least\n"
    "one of --visual and --priority is needed. With --picture N, PICTURE is an AGI\n"
    "game's folder (or one of its directory files) and picture N of the game is\n"
    "drawn. With --all, every picture of the game is written into OUT_FOLDER as\n"
    "picture.NNN.visual.png and picture.NNN.priority.png, with an index.html that\n"
    "shows them all with their numbers.";

constexpr const char* UPTO_DESCRIPTION =
    "draw only the commands 0 to N. N counts commands from 0, as\n"
    "Quorvel's command list counts its lines from the top; it is\n"
    "not the byte offset that each line of that list begins with;\n"
    "past the last command, all is drawn, with a warning";

constexpr const char* NOTES =
    "Without --scale an image is 160 x 168, 8-bit indexed with the 16 AGI colours,\n"
    "and each pixel's index is its AGI value 0-15. The images are written to new\n"
    "files and renamed over the outputs only when both are complete, so an error\n"
    "leaves the outputs as they were; only a failure in the very last step of the\n"
    "second output leaves the first written, and the message says so.\n"
    "\n"
    "A picture that stops without its end byte FF, in the middle of its last\n"
    "command, or an empty file is drawn as an interpreter draws it, with a warning.\n"
    "\n"
    "Exit status: 0 when every image was written, 1 when the picture cannot be\n"
    "read or an image cannot be written, 2 for a bad command line.";

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

CCommandLine MakeRenderCommandLine() {
  CCommandLine commandLine(RENDER_TOOL_NAME, SYNOPSIS, DESCRIPTION, NOTES);
  commandLine.AddOperand("PICTURE", "the picture resource file to draw, or the game's folder");
  commandLine.AddTextOption("--visual", "FILE", "write the visual screen, the picture the player sees", false);
  commandLine.AddTextOption("--priority", "FILE", "write the priority screen, the depth bands and control lines",
                            false);
  commandLine.AddTextOption("--upto", "N", UPTO_DESCRIPTION, false);
  commandLine.AddTextOption("--scale", "K",
                            "make each AGI pixel 2K x K image pixels, as on a PC screen;\nK is 1 to " +
                                std::to_string(MAX_RENDER_SCALE),
                            false);
  commandLine.AddTextOption("--picture", "N", "draw picture N (0 to 255) of the game PICTURE", false);
  commandLine.AddTextOption("--all", "FOLDER", "write every picture of the game PICTURE into FOLDER, with index.html",
                            false);
  return commandLine;
}

bool ConvertNumbers(const std::string& upto, const std::string& scale, RenderOptions& options, std::string& error) {
  if (!upto.empty() && !ParseWholeNumber(upto, 0, INT_MAX, options.nLastCommand)) {
    return Fail(error, "--upto takes a command number from 0, not '" + upto + "'");
  }
  if (!scale.empty() && !ParseWholeNumber(scale, 1, MAX_RENDER_SCALE, options.nScale)) {
    return Fail(error, "--scale takes a whole number from 1 to " + std::to_string(MAX_RENDER_SCALE) + ", not '" +
                           scale + "'");
  }
  return true;
}

bool TakeGameOptions(const CCommandLine& commandLine, RenderOptions& options, std::string& error) {
  options.allFolder = commandLine.GetText("--all");
  if (commandLine.IsGiven("--picture") &&
      !ParsePictureNumber(commandLine.GetText("--picture"), options.nPicture, error)) {
    return false;
  }
  if (options.allFolder.empty()) return true;
  for (const char* other : {"--picture", "--visual", "--priority", "--upto"}) {
    if (commandLine.IsGiven(other)) return Fail(error, std::string("--all writes every picture; it takes no ") + other);
  }
  return true;
}

// Equal names only; other spellings of one file are found when the files are at hand.
bool CheckOutputs(const RenderOptions& options, std::string& error) {
  if (!options.allFolder.empty()) return true;
  if (options.visualPath.empty() && options.priorityPath.empty()) {
    return Fail(error, "nothing to write: give --visual, --priority or both");
  }
  if (options.visualPath == options.priorityPath) return Fail(error, "--visual and --priority name the same file");
  if (options.visualPath == options.picturePath || options.priorityPath == options.picturePath) {
    return Fail(error, "an output names the picture itself");
  }
  return true;
}

}  // namespace

bool ParseRenderOptions(std::span<const char* const> arguments, RenderOptions& options, std::string& error) {
  options = RenderOptions();
  error.clear();
  CCommandLine commandLine = MakeRenderCommandLine();
  ToolRequest request = ToolRequest::run;
  if (!commandLine.Parse(arguments, request, error)) return false;
  options.bHelp = request == ToolRequest::help;
  options.bVersion = request == ToolRequest::version;
  if (request != ToolRequest::run) return true;
  options.visualPath = commandLine.GetText("--visual");
  options.priorityPath = commandLine.GetText("--priority");
  return commandLine.GetOnlyOperand("picture", options.picturePath, error) &&
         ConvertNumbers(commandLine.GetText("--upto"), commandLine.GetText("--scale"), options, error) &&
         TakeGameOptions(commandLine, options, error) && CheckOutputs(options, error);
}

std::string GetRenderUsage() {
  return MakeRenderCommandLine().GetHelp();
}

std::string GetRenderVersion() {
  return MakeRenderCommandLine().GetVersionText();
}
