/*
 * Turns the command line into a StartArguments, and that into a StartPlan. ParseStartArguments
 * checks what was typed and in which combination; PlanStart takes its result, asks the file system
 * about the path and picks the action. Both reset their output first and answer a refusal with
 * false and a reason, which FormatStartFailureMessage wraps for the user.
 */
#include "ui/start_arguments.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "command_line/command_line.h"
#include "command_line/number_option.h"
#include "ui/open_rules.h"

namespace {

constexpr const char* SYNOPSIS = "[PICTURE_FILE | GAME_FOLDER [--picture N]]";

constexpr const char* DESCRIPTION =
    "Opens Quorvel's window. With an AGI picture resource file, opens that\n"
    "picture. With an AGI game's folder, or one of its directory files (PICDIR,\n"
    "say), shows the game's pictures to choose one from; with --picture N as well,\n"
    "opens picture N of the game at once. Every change is saved straight away.";

constexpr const char* NOTES =
    "A command line that is not understood, or a picture that cannot be opened, is\n"
    "told in a message box once the window is up, and in a line on standard error.";

// Returns false so that a caller can set the reason and leave in one return statement.
bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// Parsing, help and version all build their command line here, so the options explained are the
// ones accepted.
CCommandLine MakeStartCommandLine() {
  CCommandLine commandLine(QUORVEL_PROGRAM_NAME, SYNOPSIS, DESCRIPTION, NOTES);
  commandLine.AddOperand("PATH", "the picture file, or the game's folder, to open");
  commandLine.AddTextOption("--picture", "N",
                            "open picture N of the game (0 to " + std::to_string(MAX_PICTURE_NUMBER) + ")", false);
  return commandLine;
}

bool TakePath(const std::vector<std::string>& operands, StartArguments& start, std::string& error) {
  if (operands.size() > 1) return Fail(error, "more than one thing to open: " + operands[0] + " and " + operands[1]);
  // An empty operand is refused because an empty path later means that nothing was named.
  if (!operands.empty() && operands[0].empty()) return Fail(error, "the name to open is empty");
  if (!operands.empty()) start.path = operands[0];
  return true;
}

}  // namespace

bool ParseStartArguments(std::span<const char* const> arguments, StartArguments& start, std::string& error) {
  start = StartArguments();
  error.clear();
  CCommandLine commandLine = MakeStartCommandLine();
  ToolRequest request = ToolRequest::run;
  if (!commandLine.Parse(arguments, request, error)) return false;
  start.bHelp = request == ToolRequest::help;
  start.bVersion = request == ToolRequest::version;
  // Help and version leave before the operands are read, so path and nPicture stay empty.
  if (request != ToolRequest::run) return true;
  if (!TakePath(commandLine.GetOperands(), start, error)) return false;
  if (!commandLine.IsGiven("--picture")) return true;
  if (start.path.empty()) return Fail(error, "--picture needs a game's folder to take the picture from");
  std::int32_t nPicture = 0;
  // Parsed into a local, so start.nPicture stays unset when the number is refused; start.path is
  // already filled by then.
  if (!ParsePictureNumber(commandLine.GetText("--picture"), nPicture, error)) return false;
  start.nPicture = nPicture;
  return true;
}

std::string GetStartUsage() { return MakeStartCommandLine().GetHelp(); }

std::string GetStartVersion() { return MakeStartCommandLine().GetVersionText(); }

bool PlanStart(const StartArguments& start, StartPlan& plan, std::string& error) {
  plan = StartPlan();
  if (start.path.empty()) return true;
  std::error_code code;
  // This overload does not throw for a file system error; the checks below judge the returned
  // status. It follows symbolic links, so a link to a folder counts as a folder.
  const std::filesystem::file_status status = std::filesystem::status(start.path, code);
  if (!std::filesystem::exists(status)) return Fail(error, "cannot open " + start.path + ": there is no such file or folder");
  const bool bIsFolder = std::filesystem::is_directory(status);
  if (!bIsFolder && !std::filesystem::is_regular_file(status)) {
    return Fail(error, "cannot open " + start.path + ": it is neither a picture file nor a game's folder");
  }
  plan.path = start.path;
  if (ChooseOpenKind(start.path, bIsFolder) == OpenKind::pictureFile) {
    // Tests whether a number was given, not its value: picture 0 counts as given. On this refusal
    // plan.path is already set while the action is still none.
    if (start.nPicture) return Fail(error, "--picture takes a game's folder, and " + start.path + " is a picture file");
    plan.action = StartAction::openPictureFile;
    return true;
  }
  plan.action = start.nPicture ? StartAction::openGamePicture : StartAction::chooseGamePicture;
  // Without --picture the plan carries -1, which cannot be mistaken for picture 0.
  plan.nPicture = start.nPicture.value_or(-1);
  return true;
}

std::string FormatStartFailureMessage(const std::string& error) {
  return "Quorvel cannot do what its command line asks: " + error + ". \"" + QUORVEL_PROGRAM_NAME +
         " --help\" explains the command line.";
}
