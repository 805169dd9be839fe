#include "system/program_arguments.h"

#include <windows.h>
#include <shellapi.h>

#include "system/win32/wide_text.h"

// argv holds the arguments in the narrow code page, which loses what it cannot spell.
std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/) {
  int nCount = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &nCount);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < nCount; ++i) arguments.push_back(TextOfWide(wide[i]));
  if (wide != nullptr) LocalFree(wide);
  return arguments;
}
