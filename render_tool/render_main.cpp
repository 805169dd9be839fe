// quorvel-render: draws an AGI picture and writes its screens as PNG images.
// Needs no window system; every failure is one line on standard error.

#include <span>
#include <string>
#include <vector>

#include "command_line/tool_main.h"
#include "render_tool/game_render.h"
#include "render_tool/render_job.h"
#include "render_tool/render_options.h"

namespace {

int Render(std::span<const char* const> arguments) {
  RenderOptions options;
  std::string error;
  if (!ParseRenderOptions(arguments, options, error)) return ReportUsageError(RENDER_TOOL_NAME, error);
  if (options.bHelp) return PrintText(GetRenderUsage());
  if (options.bVersion) return PrintText(GetRenderVersion());
  if (!options.allFolder.empty()) {
    std::vector<std::string> warnings;
    if (!RenderAllGamePictures(options, error, warnings)) return ReportFailure(RENDER_TOOL_NAME, error);
    for (const std::string& warning : warnings) ReportWarning(RENDER_TOOL_NAME, warning);
    return 0;
  }
  std::vector<std::string> warnings;
  if (!RenderPictureFiles(options, error, warnings)) return ReportFailure(RENDER_TOOL_NAME, error);
  for (const std::string& warning : warnings) ReportWarning(RENDER_TOOL_NAME, warning);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return RunTool(RENDER_TOOL_NAME, argc, argv, Render);
}
