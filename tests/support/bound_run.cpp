// RunBoundByPermissions of the game fixtures: a POSIX process of its own, so
// that the rest of the fixtures build for Windows too.
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/game_fixtures.h"

bool RunBoundByPermissions(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) {
    const bool bBound = geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
    _exit(!bBound ? 2 : check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
