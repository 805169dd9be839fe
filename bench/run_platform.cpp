#include "run_platform.h"

#ifdef _WIN32
#include <windows.h>
#endif

std::string RunPlatformLabel() {
#ifdef _WIN32
  // Wine's ntdll exports its version; Windows' has no such function.
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const bool bWine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  return bWine ? " (Windows, under Wine)" : " (Windows)";
#else
  return {};
#endif
}
