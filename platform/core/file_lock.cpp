#include "platform/core/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/file_exception.h"
#include "platform/core/file_step_hook.h"

namespace {

// A lock file that keeps being replaced under us is someone else's doing; give up after this many.
constexpr int MAX_IDENTITY_ATTEMPTS = 20;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

CFileLock::Attempt Fail(CFileException* pError, int error, const std::string& path) {
  if (pError) *pError = CFileException(CauseFromErrno(error), error, path);
  return CFileLock::Attempt::failed;
}

// The lock needs no write access: a lock file that may not be written is
// locked all the same, and the save then finds out what it may write.
int OpenLockFile(const std::string& path) {
  constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | FLAGS, 0666);
  if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
  return open(path.c_str(), O_RDONLY | FLAGS);
}

}  // namespace

CFileLock::~CFileLock() { Unlock(); }

void CFileLock::Unlock() {
  // Closing the descriptor releases the lock.
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
}

CFileLock::Attempt CFileLock::TryLock(const std::string& path, CFileException* pError) {
  Unlock();
  for (int attempt = 0; attempt < MAX_IDENTITY_ATTEMPTS; ++attempt) {
    const int fd = OpenLockFile(path);
    if (fd < 0) return Fail(pError, errno, path);
    CallFileStepHook(FileStep::lockOpened, path);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      close(fd);
      if (error == EWOULDBLOCK) return Attempt::busy;
      return Fail(pError, error, path);
    }
    struct stat locked {}, named {};
    if (fstat(fd, &locked) != 0) {
      const int error = errno;
      close(fd);
      return Fail(pError, error, path);
    }
    // The path may name another file by now: then the lock keeps nobody out.
    if (stat(path.c_str(), &named) == 0 && SameFile(locked, named)) {
      m_fd = fd;
      return Attempt::taken;
    }
    close(fd);
  }
  return Fail(pError, EAGAIN, path);
}
