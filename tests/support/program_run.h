#pragma once
// Runs a built program as a user would, with no window system in its
// environment, and gives what it printed and its exit status.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct ProgramResult {
  int nExitStatus = -1;  // -1 when the program did not exit by itself
  int nSignal = 0;       // the signal that ended it, if one did
  std::string standardOutput;
  std::string standardError;
};

// Standard input is empty; the two outputs are caught in files in captureFolder.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& captureFolder);

// The same in two steps, for programs that run side by side: StartProgram
// gives the process id that WaitForProgram takes, with the same captureFolder.
int StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& captureFolder);
ProgramResult WaitForProgram(int nProcess, const std::string& program, const std::filesystem::path& captureFolder);

// The same with standard error on a terminal of its own, as a user at a
// terminal sees it: standardError is what the terminal got, each line ending
// in "\r\n". Once the terminal has shown cue (never when it is empty), the
// program gets nSignal, as when the user presses the key that sends it.
ProgramResult RunProgramOnTerminal(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::filesystem::path& captureFolder, const std::string& cue = "",
                                   int nSignal = 0);

// Waits until the process has set an action of its own for the signal;
// false when it has not within the timeout.
bool WaitUntilCatching(int nProcess, int nSignal, std::chrono::milliseconds timeout);
// Waits until the process holds more than nBytes of memory, as a long
// request does once it is making its copies; false when it has not within the timeout.
bool WaitUntilResidentAbove(int nProcess, std::int64_t nBytes, std::chrono::milliseconds timeout);
// Waits until the process has the file open, as while it reads it; false when
// it has not within the timeout.
bool WaitUntilFileOpen(int nProcess, const std::filesystem::path& file, std::chrono::milliseconds timeout);
