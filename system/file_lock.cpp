#include "system/file_lock.h"

#include <cerrno>

#include "system/file_exception.h"
#include "system/file_step_hook.h"

namespace {

// A lock file that keeps being replaced under us is someone else's doing; give up after this many.
constexpr int MAX_IDENTITY_ATTEMPTS = 20;

CFileLock::Attempt Fail(CFileException* pError, int error, const std::string& path) {
  if (pError) *pError = CFileException(CauseFromErrno(error), error, path);
  return CFileLock::Attempt::failed;
}

// The path may name another file by now than the one locked: then the lock keeps nobody out.
bool StillNames(NativeFile file, const std::string& path, int& error) {
  NativeStatus locked, named;
  if ((error = NativeStatusOf(file, locked))) return false;
  return NativeStatusOfPath(path, named) == 0 && IsSameFile(locked, named);
}

}  // namespace

CFileLock::~CFileLock() { Unlock(); }

void CFileLock::Unlock() {
  // Closing the file releases the lock.
  if (m_file != NO_NATIVE_FILE) NativeClose(m_file);
  m_file = NO_NATIVE_FILE;
}

// The lock needs no write access: a lock file that may not be written is
// locked all the same, and the save then finds out what it may write.
CFileLock::Attempt CFileLock::TryLock(const std::string& path, CFileException* pError) {
  Unlock();
  for (int attempt = 0; attempt < MAX_IDENTITY_ATTEMPTS; ++attempt) {
    NativeFile file = NO_NATIVE_FILE;
    if (const int error = NativeOpenOrCreate(path, file)) return Fail(pError, error, path);
    CallFileStepHook(FileStep::lockOpened, path);
    if (const int error = NativeLock(file, true)) {
      NativeClose(file);
      if (error == EWOULDBLOCK) return Attempt::busy;
      return Fail(pError, error, path);
    }
    int error = 0;
    if (StillNames(file, path, error)) {
      m_file = file;
      return Attempt::taken;
    }
    NativeClose(file);
    if (error) return Fail(pError, error, path);
  }
  return Fail(pError, EAGAIN, path);
}
