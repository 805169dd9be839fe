#include "tests/support/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// The environment less everything that would lead a program to a display.
std::vector<std::string> EnvironmentWithoutDisplay() {
  std::vector<std::string> variables;
  for (char** pVariable = environ; *pVariable; ++pVariable) {
    const std::string variable = *pVariable;
    if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
        variable.starts_with("QT_QPA_PLATFORM=")) {
      continue;
    }
    variables.push_back(variable);
  }
  return variables;
}

std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Standard error goes to errPath, or to the terminal errPath names when bTerminal.
int SpawnProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& captureFolder, const std::string& errPath, bool bTerminal) {
  const std::string outPath = (captureFolder / "stdout").string();
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = EnvironmentWithoutDisplay();
  std::vector<char*> argvPointers = PointersTo(argv);
  std::vector<char*> environmentPointers = PointersTo(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(),
                                   bTerminal ? O_RDWR | O_NOCTTY : O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int nSpawnError =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), environmentPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (nSpawnError != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(nSpawnError));
  return pid;
}

// Everything the terminal's other side gets until the last program holding
// it ends; the process gets nSignal once the text holds cue.
std::string ReadTerminal(int nMaster, int nProcess, const std::string& cue, int nSignal) {
  std::string text;
  bool bSignalled = cue.empty();
  char buffer[4096];
  for (;;) {
    const ssize_t nRead = read(nMaster, buffer, sizeof buffer);
    if (nRead > 0) {
      text.append(buffer, static_cast<std::size_t>(nRead));
      if (!bSignalled && text.find(cue) != std::string::npos) bSignalled = kill(nProcess, nSignal) == 0;
    } else if (nRead == 0 || errno != EINTR) {
      return text;  // EIO once the program has closed its side
    }
  }
}

ProgramResult Collect(int status, const std::filesystem::path& captureFolder) {
  ProgramResult result;
  result.nExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.nSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  result.standardOutput = ReadWholeFile(captureFolder / "stdout");
  return result;
}

int WaitFor(int nProcess, const std::string& program) {
  int status = 0;
  while (waitpid(nProcess, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + program);
  }
  return status;
}

}  // namespace

int StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& captureFolder) {
  return SpawnProgram(program, arguments, captureFolder, (captureFolder / "stderr").string(), false);
}

ProgramResult WaitForProgram(int nProcess, const std::string& program, const std::filesystem::path& captureFolder) {
  ProgramResult result = Collect(WaitFor(nProcess, program), captureFolder);
  result.standardError = ReadWholeFile(captureFolder / "stderr");
  return result;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& captureFolder) {
  return WaitForProgram(StartProgram(program, arguments, captureFolder), program, captureFolder);
}

ProgramResult RunProgramOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& captureFolder, const std::string& cue, int nSignal) {
  const int nMaster = posix_openpt(O_RDWR | O_NOCTTY);
  if (nMaster < 0 || grantpt(nMaster) != 0 || unlockpt(nMaster) != 0) {
    throw std::runtime_error(std::string("cannot open a terminal: ") + std::strerror(errno));
  }
  int nProcess = -1;
  try {
    nProcess = SpawnProgram(program, arguments, captureFolder, ptsname(nMaster), true);
  } catch (...) {
    close(nMaster);
    throw;
  }
  const std::string terminal = ReadTerminal(nMaster, nProcess, cue, nSignal);
  close(nMaster);
  ProgramResult result = Collect(WaitFor(nProcess, program), captureFolder);
  result.standardError = terminal;
  return result;
}

namespace {

// Polls bMet() until it holds; false when it has not within the timeout.
template <class Met>
bool WaitUntil(std::chrono::milliseconds timeout, Met&& bMet) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    if (bMet()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// Whether the line of /proc/<process>/status that begins with field
// satisfies bMet(the rest of the line).
template <class Met>
bool StatusSays(int nProcess, const std::string& field, Met&& bMet) {
  std::ifstream status("/proc/" + std::to_string(nProcess) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field)) return bMet(line.substr(field.size()));
  }
  return false;
}

bool HasFileOpen(int nProcess, const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path wanted = std::filesystem::weakly_canonical(file, error);
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(nProcess) + "/fd", error)) {
    if (std::filesystem::read_symlink(entry.path(), error) == wanted) return true;
  }
  return false;
}

}  // namespace

bool WaitUntilCatching(int nProcess, int nSignal, std::chrono::milliseconds timeout) {
  const std::uint64_t bit = std::uint64_t{1} << (nSignal - 1);
  return WaitUntil(timeout, [&] {
    return StatusSays(nProcess, "SigCgt:",
                      [&](const std::string& value) { return (std::stoull(value, nullptr, 16) & bit) != 0; });
  });
}

bool WaitUntilResidentAbove(int nProcess, std::int64_t nBytes, std::chrono::milliseconds timeout) {
  // The kernel gives the resident set in kB.
  return WaitUntil(timeout, [&] {
    return StatusSays(nProcess, "VmRSS:", [&](const std::string& value) { return std::stoll(value) * 1024 > nBytes; });
  });
}

bool WaitUntilFileOpen(int nProcess, const std::filesystem::path& file, std::chrono::milliseconds timeout) {
  return WaitUntil(timeout, [&] { return HasFileOpen(nProcess, file); });
}
