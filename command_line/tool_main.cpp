#include "command_line/tool_main.h"

#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "system/console_text.h"
#include "system/exceptions.h"
#include "system/line_text.h"
#include "system/program_arguments.h"

namespace {

// One message, one line, whatever the paths in it hold.
void PrintLine(std::string_view toolName, std::string_view message) {
  WriteConsoleText(stderr, std::string(toolName) + ": " + EscapeControlCharacters(message) + "\n");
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
  const bool bWritten = WriteConsoleText(stdout, text);
  return std::fflush(stdout) == 0 && bWritten ? 0 : EXIT_FAILED;
}

int RunTool(std::string_view toolName, int argc, char** argv, ToolWork work) {
  try {
    const std::vector<std::string> texts = ProgramArguments(argc, argv);
    std::vector<const char*> arguments;
    for (const std::string& text : texts) arguments.push_back(text.c_str());
    return work(arguments);
  } catch (const CException& exception) {
    return ReportFailure(toolName, exception.GetErrorMessage());
  } catch (const std::bad_alloc&) {
    return ReportFailure(toolName, "out of memory");
  } catch (const std::exception& exception) {
    return ReportFailure(toolName, exception.what());
  }
}
