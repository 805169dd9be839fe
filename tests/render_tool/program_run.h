#pragma once
// Runs a built program as a user would, with no window system in its
// environment, and gives what it printed and its exit status.

#include <filesystem>
#include <string>
#include <vector>

struct ProgramResult {
  int nExitStatus = -1;  // -1 when the program did not exit by itself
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
