/*
 * Runs a program as a child process and returns its exit status with everything it wrote.
 * StartProgram sends both output streams to files in the capture folder and returns the process
 * id; WaitForProgram waits for that id and then reads the files, so both need the same folder.
 * Programs running at the same time need separate folders. With files instead of pipes, a child
 * cannot block on a full pipe that nobody reads.
 */
#include "tests/render_tool/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace {

// The environment less everything that would lead a program to a display.
std::vector<std::string> EnvironmentWithoutDisplay() {
  std::vector<std::string> variables;
  for (char** pVariable = environ; *pVariable; ++pVariable) {
    const std::string variable = *pVariable;
    // The "=" belongs to the prefix, so only these exact names are dropped: "DISPLAY=:0" goes,
    // "DISPLAYS=2" stays.
    if (variable.starts_with("DISPLAY=") || variable.starts_with("WAYLAND_DISPLAY=") ||
        variable.starts_with("QT_QPA_PLATFORM=")) {
      continue;
    }
    variables.push_back(variable);
  }
  return variables;
}

// The pointers lead into the given strings, which must outlive them unchanged. The closing null
// marks the end of the array for posix_spawn.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& captureFolder) {
  const std::string outPath = (captureFolder / "stdout").string();
  const std::string errPath = (captureFolder / "stderr").string();
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> environment = EnvironmentWithoutDisplay();
  std::vector<char*> argvPointers = PointersTo(argv);
  std::vector<char*> environmentPointers = PointersTo(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Reading standard input gives end of file at once, so the child cannot wait for typing.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int nSpawnError =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), environmentPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  // The error is the return value, not errno. The file actions are already released when this
  // throws.
  if (nSpawnError != 0) throw std::runtime_error("cannot start " + program + ": " + std::strerror(nSpawnError));
  return pid;
}

ProgramResult WaitForProgram(int nProcess, const std::string& program, const std::filesystem::path& captureFolder) {
  int status = 0;
  while (waitpid(nProcess, &status, 0) < 0) {
    // A signal may interrupt the wait, which is then repeated.
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + program);
  }
  ProgramResult result;
  // An exit code of 3 is returned as 3; a child ended by a signal has no exit code and gives -1.
  result.nExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.standardOutput = ReadWholeFile(captureFolder / "stdout");
  result.standardError = ReadWholeFile(captureFolder / "stderr");
  return result;
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& captureFolder) {
  return WaitForProgram(StartProgram(program, arguments, captureFolder), program, captureFolder);
}
