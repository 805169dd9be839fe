// quorvel-edit: the picture window's edits of a run of commands on the
// command line, without a window or a display. Prints the window's texts;
// every failure is one line on standard error.

#include <span>
#include <string>

#include "command_line/tool_main.h"
#include "edit_tool/edit_job.h"
#include "edit_tool/edit_options.h"

namespace {

int Edit(std::span<const char* const> arguments) {
  EditOptions options;
  std::string error;
  if (!ParseEditOptions(arguments, options, error)) return ReportUsageError(EDIT_TOOL_NAME, error);
  if (options.bHelp) return PrintText(GetEditUsage());
  if (options.bVersion) return PrintText(GetEditVersion());
  return RunEditJob(options);
}

}  // namespace

int main(int argc, char** argv) { return RunTool(EDIT_TOOL_NAME, argc, argv, Edit); }
