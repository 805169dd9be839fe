#include "system/console_text.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "system/win32/wide_text.h"

namespace {

// The console behind stream, or nullptr for a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return nullptr;
  // The progress line rewrites itself with the terminal's own escapes.
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) == 0) SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  return handle;
}

}  // namespace

bool WriteConsoleText(std::FILE* stream, std::string_view text) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  // What stdio holds goes out first, so that the order stays.
  std::fflush(stream);
  const std::wstring wide = WideOfText(text);
  // The console takes a bounded buffer at a time and may take fewer
  // characters than given: what is left goes again, so nothing is dropped.
  constexpr std::size_t MAX_CHUNK = 8192;
  for (std::size_t nDone = 0; nDone < wide.size();) {
    DWORD nWritten = 0;
    const auto nChunk = static_cast<DWORD>(std::min(MAX_CHUNK, wide.size() - nDone));
    if (!WriteConsoleW(console, wide.data() + nDone, nChunk, &nWritten, nullptr) || nWritten == 0) return false;
    nDone += nWritten;
  }
  return true;
}

bool IsConsoleStream(std::FILE* stream) { return ConsoleOf(stream) != nullptr; }
