#include "system/file_step_hook.h"

#include <utility>

namespace {

FileStepHook& InstalledHook() {
  static FileStepHook hook;
  return hook;
}

}  // namespace

FileStepHook SetFileStepHook(FileStepHook hook) { return std::exchange(InstalledHook(), std::move(hook)); }

void CallFileStepHook(FileStep step, const std::string& path) {
  // Copied, so that a hook that removes itself while it runs stays alive.
  if (const FileStepHook hook = InstalledHook()) hook(step, path);
}
