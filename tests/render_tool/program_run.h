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
