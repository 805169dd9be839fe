#include "command_line/tool_main.h"

#include <cstdio>
#include <exception>
#include <new>

#include "system/exceptions.h"

namespace {

void PrintLine(std::string_view toolName, std::string_view message) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(toolName.size()), toolName.data(),
               static_cast<int>(message.size()), message.data());
}

}  // namespace

int ReportFailure(std::string_view toolName, std::string_view message) {
  PrintLine(toolName, message);
  return EXIT_FAILED;
}

int ReportUsageError(std::string_view toolName, std::string_view message) {
  PrintLine(toolName, std::string(message) + " (" + std::string(toolName) + " --help explains the options)");
  return EXIT_USAGE;
}

std::string FormatRefusal(std::string_view reason) { return "refused: " + std::string(reason); }

void ReportWarning(std::string_view toolName, std::string_view message) {
  PrintLine(toolName, "warning: " + std::string(message));
}

int PrintText(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : EXIT_FAILED;
}

int RunTool(std::string_view toolName, int argc, char** argv, ToolWork work) {
  try {
    return work(std::span<const char* const>(argv + (argc > 0 ? 1 : 0), argc > 0 ? argc - 1 : 0));
  } catch (const CException& exception) {
    return ReportFailure(toolName, exception.GetErrorMessage());
  } catch (const std::bad_alloc&) {
    return ReportFailure(toolName, "out of memory");
  } catch (const std::exception& exception) {
    return ReportFailure(toolName, exception.what());
  }
}
