// The Windows side of running a built program: CreateProcessW with the
// standard handles on files of the capture folder, standard input on NUL.
// (A terminal of its own and signals are POSIX's; Windows tests use neither.)
#include "tests/support/program_run.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>

#include "system/path_text.h"

namespace {

std::mutex g_processesGuard;
std::map<int, HANDLE> g_processes;

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One argument as CommandLineToArgvW splits it back: quoted, with the
// backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t nBackslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++nBackslashes;
      continue;
    }
    quoted.append(c == L'"' ? nBackslashes * 2 + 1 : nBackslashes, L'\\');
    nBackslashes = 0;
    quoted += c;
  }
  quoted.append(nBackslashes * 2, L'\\');
  return quoted + L"\"";
}

HANDLE OpenInherited(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& captureFolder) {
  std::wstring commandLine = Quoted(PathOfText(program).wstring());
  for (const std::string& argument : arguments) commandLine += L" " + Quoted(PathOfText(argument).wstring());
  const HANDLE input = OpenInherited(L"NUL", GENERIC_READ, OPEN_EXISTING);
  const HANDLE output = OpenInherited(captureFolder / "stdout", GENERIC_WRITE, CREATE_ALWAYS);
  const HANDLE error = OpenInherited(captureFolder / "stderr", GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = error;
  PROCESS_INFORMATION process{};
  BOOL bStarted = FALSE;
  {
    // Only the handles of this start may reach the child.
    const std::lock_guard<std::mutex> lock(g_processesGuard);
    bStarted = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                              &process);
    if (bStarted) g_processes[static_cast<int>(process.dwProcessId)] = process.hProcess;
  }
  for (const HANDLE handle : {input, output, error}) CloseHandle(handle);
  if (!bStarted) throw std::runtime_error("cannot start " + program + ": error " + std::to_string(GetLastError()));
  CloseHandle(process.hThread);
  return static_cast<int>(process.dwProcessId);
}

ProgramResult WaitForProgram(int nProcess, const std::string& program, const std::filesystem::path& captureFolder) {
  HANDLE handle = nullptr;
  {
    const std::lock_guard<std::mutex> lock(g_processesGuard);
    const auto found = g_processes.find(nProcess);
    if (found == g_processes.end()) throw std::runtime_error(program + " was not started here");
    handle = found->second;
    g_processes.erase(found);
  }
  WaitForSingleObject(handle, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(handle, &status);
  CloseHandle(handle);
  ProgramResult result;
  result.nExitStatus = static_cast<int>(status);
  result.standardOutput = ReadWholeFile(captureFolder / "stdout");
  result.standardError = ReadWholeFile(captureFolder / "stderr");
  return result;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& captureFolder) {
  return WaitForProgram(StartProgram(program, arguments, captureFolder), program, captureFolder);
}
