#pragma once
// What every Quorvel tool does around its own work: its exit statuses, its
// messages as single lines on standard error that begin with its name, a bad
// command line pointed at --help, and a main that turns whatever its work
// raises into a failure line instead of an abort.

#include <span>
#include <string>
#include <string_view>

// 0 is success.
constexpr int EXIT_FAILED = 1;  // the work itself failed: a file could not be read or written
constexpr int EXIT_USAGE = 2;   // the command line did not say what to do

// "TOOL: message" on standard error; gives EXIT_FAILED.
int ReportFailure(std::string_view toolName, std::string_view message);
// "TOOL: message (TOOL --help explains the options)"; gives EXIT_USAGE.
int ReportUsageError(std::string_view toolName, std::string_view message);
// "refused: reason", the failure of work the tool will not do, such as an
// output that would overwrite a file it must keep.
std::string FormatRefusal(std::string_view reason);
// "TOOL: warning: message", for work that was done but deserves a word.
void ReportWarning(std::string_view toolName, std::string_view message);
// text on standard output, as --help and --version print it; 0, or
// EXIT_FAILED when it cannot be written.
int PrintText(const std::string& text);

using ToolWork = int (*)(std::span<const char* const> arguments);
// Runs work on the arguments after the program's name and gives its status;
// an exception that escapes it is reported as a failure.
int RunTool(std::string_view toolName, int argc, char** argv, ToolWork work);
