#include "system/console_text.h"

#include <unistd.h>

bool WriteConsoleText(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool IsConsoleStream(std::FILE* stream) { return isatty(fileno(stream)) == 1; }
