// quorvel-render: draws an AGI picture and writes its screens as PNG images.
// Needs no window system; every failure is one line on standard error.

#include <cstdio>
#include <exception>
#include <new>
#include <span>
#include <string>

#include "platform/core/exceptions.h"
#include "render_tool/render_job.h"
#include "render_tool/render_options.h"

namespace {

constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

int Report(const std::string& message, int nStatus) {
  std::fprintf(stderr, "quorvel-render: %s\n", message.c_str());
  return nStatus;
}

int Run(int argc, char** argv) {
  RenderOptions options;
  std::string error;
  const std::span<const char* const> arguments(argv + (argc > 0 ? 1 : 0), argc > 0 ? argc - 1 : 0);
  if (!ParseRenderOptions(arguments, options, error)) {
    return Report(error + " (quorvel-render --help explains the options)", EXIT_USAGE);
  }
  if (options.bHelp) {
    std::fputs(GetRenderUsage(), stdout);
    return std::fflush(stdout) == 0 ? 0 : EXIT_FAILED;
  }
  return RenderPictureFiles(options, error) ? 0 : Report(error, EXIT_FAILED);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const CException& exception) {
    return Report(exception.GetErrorMessage(), EXIT_FAILED);
  } catch (const std::bad_alloc&) {
    return Report("out of memory", EXIT_FAILED);
  } catch (const std::exception& exception) {
    return Report(exception.what(), EXIT_FAILED);
  }
}
