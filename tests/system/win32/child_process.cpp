#include "tests/system/win32/child_process.h"

#include <windows.h>

#include <vector>

#include "system/path_text.h"

namespace {

std::wstring ThisProgram() {
  std::vector<wchar_t> name(32768);
  const DWORD nLength = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
  return std::wstring(name.data(), nLength);
}

}  // namespace

long RunChildTest(const std::string& testName, const std::map<std::string, std::string>& variables) {
  // The child inherits this process's environment, with the variables set for it alone.
  for (const auto& [name, value] : variables) {
    SetEnvironmentVariableW(PathOfText(name).c_str(), PathOfText(value).c_str());
  }
  std::wstring commandLine = L"\"" + ThisProgram() + L"\" --gtest_brief=1 --gtest_filter=" + PathOfText(testName).wstring();
  // What the child prints goes nowhere; its exit status tells how it ended.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  const HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                     OPEN_EXISTING, 0, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nowhere;
  startup.hStdOutput = nowhere;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  const BOOL bStarted =
      CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(nowhere);
  for (const auto& [name, value] : variables) SetEnvironmentVariableW(PathOfText(name).c_str(), nullptr);
  if (!bStarted) return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<long>(status);
}

std::string ChildVariable(const std::string& name) {
  std::vector<wchar_t> value(32768);
  const DWORD nLength = GetEnvironmentVariableW(PathOfText(name).c_str(), value.data(), static_cast<DWORD>(value.size()));
  if (nLength == 0 || nLength >= value.size()) return {};
  return TextOfPath(std::wstring(value.data(), nLength));
}
