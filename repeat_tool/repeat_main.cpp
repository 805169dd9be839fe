// quorvel-repeat: Quorvel's Repeat request on the command line, without a
// window or a display. Prints the dialog's texts; every failure is one line
// on standard error.

#include <span>
#include <string>

#include "command_line/tool_main.h"
#include "repeat_tool/repeat_job.h"
#include "repeat_tool/repeat_options.h"

namespace {

int Repeat(std::span<const char* const> arguments) {
  RepeatOptions options;
  std::string error;
  if (!ParseRepeatOptions(arguments, options, error)) return ReportUsageError(REPEAT_TOOL_NAME, error);
  if (options.bHelp) return PrintText(GetRepeatUsage());
  if (options.bVersion) return PrintText(GetRepeatVersion());
  return RunRepeatJob(options);
}

}  // namespace

int main(int argc, char** argv) {
  return RunTool(REPEAT_TOOL_NAME, argc, argv, Repeat);
}
