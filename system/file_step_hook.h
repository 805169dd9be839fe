#pragma once
// A seam for tests that must force two saves into one order: the file layer
// calls the hook at the steps where another process's save could slip in,
// so a test can run that other save right there instead of hoping for the
// timing. No hook is installed outside tests.

#include <functional>
#include <string>

enum class FileStep {
  lockOpened,    // a lock file is open and not yet locked
  beforeRename,  // a replacement is written and flushed, not yet in place
  afterRename,   // a replacement is in place and its folder flushed
};

using FileStepHook = std::function<void(FileStep step, const std::string& path)>;

// Installs the hook and gives the one it replaces.
FileStepHook SetFileStepHook(FileStepHook hook);
void CallFileStepHook(FileStep step, const std::string& path);
