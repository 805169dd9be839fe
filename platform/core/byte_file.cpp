#include "platform/core/byte_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/file_permissions.h"
#include "platform/core/file_step_hook.h"

namespace {

constexpr std::size_t BUFFER_SIZE = 64 * 1024;
// Positions are signed 32-bit, so a larger file cannot be addressed.
constexpr off_t MAX_FILE_SIZE = INT32_MAX;
constexpr int MAX_LINK_DEPTH = 40;
constexpr int MAX_NAME_ATTEMPTS = 100;
constexpr std::size_t MAX_TEMP_STEM = 200;

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ReadLinkText(const std::string& path, std::string& text) {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) return false;
    if (static_cast<std::size_t>(length) < buffer.size()) {
      text.assign(buffer.data(), static_cast<std::size_t>(length));
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// The file that a write through path replaces: symbolic links are followed so
// that the link keeps pointing at the picture. Empty, with errno set, when the
// chain is broken.
std::string ResolveLinkTarget(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < MAX_LINK_DEPTH; ++depth) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::string link;
    if (!ReadLinkText(current, link)) return {};
    if (link.empty()) {
      errno = ENOENT;
      return {};
    }
    current = link.front() == '/' ? link : DirectoryOf(current) + "/" + link;
  }
  errno = ELOOP;
  return {};
}

// ".picture.006.quorvel-": a new file's name begins so, a number follows.
std::string TempPrefix(const std::string& target) {
  return "." + BaseNameOf(target).substr(0, MAX_TEMP_STEM) + ".quorvel-";
}

std::string MakeTempName(const std::string& target, int attempt) {
  static std::uint64_t s_nCounter = 0;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::uint64_t mix = static_cast<std::uint64_t>(ticks) * 2654435761u + (++s_nCounter) * 40503u +
                            static_cast<std::uint64_t>(getpid()) + static_cast<std::uint64_t>(attempt);
  return DirectoryOf(target) + "/" + TempPrefix(target) + std::to_string(mix % 100000000u);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the path still names the file open at fd.
bool StillNames(int fd, const std::string& path) {
  struct stat open {}, named {};
  return fstat(fd, &open) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(open, named);
}

// A new file is locked for as long as it is written, so that a later save
// can tell a live one from what a killed save left. A leftover's remover
// takes that lock before it deletes, so a new file that was deleted between
// its creation and its lock is no longer at its path once locked.
int CreateLockedFile(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return fd;
  if (flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNames(fd, path)) return fd;
  close(fd);
  errno = EEXIST;
  return -1;
}

// Creates the new file beside target, so that rename can replace target.
int CreateSiblingFile(const std::string& target, std::string& tempPath) {
  for (int attempt = 0; attempt < MAX_NAME_ATTEMPTS; ++attempt) {
    tempPath = MakeTempName(target, attempt);
    const int fd = CreateLockedFile(tempPath);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool IsLeftoverName(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// A new file of an earlier save of target that nobody holds: its save was
// killed. Removing it is tidying only, so one that cannot be removed stays
// for the next save to try again.
void RemoveIfLeftover(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      StillNames(fd, path)) {
    (void)unlink(path.c_str());
  }
  close(fd);
}

void RemoveLeftovers(const std::string& target, const std::string& ownTemp) {
  const std::string folder = DirectoryOf(target);
  DIR* pFolder = opendir(folder.c_str());
  if (pFolder == nullptr) return;
  const std::string prefix = TempPrefix(target);
  std::vector<std::string> leftovers;
  while (const dirent* pEntry = readdir(pFolder)) {
    const std::string path = folder + "/" + pEntry->d_name;
    if (IsLeftoverName(pEntry->d_name, prefix) && path != ownTemp) leftovers.push_back(path);
  }
  closedir(pFolder);
  for (const std::string& path : leftovers) RemoveIfLeftover(path);
}

// The new file should belong to whoever owned the old one. Only root may give
// a file away, so for anyone else a differing owner or group stays ours: the
// picture is still saved, with the old permission bits.
void KeepOwnership(int fd, const struct stat& old) {
  if (old.st_uid == geteuid() && old.st_gid == getegid()) return;
  if (fchown(fd, old.st_uid, old.st_gid) != 0) (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
}

bool LockExclusively(int fd) {
  return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// A lock on a file that another save has replaced since it was opened keeps
// nobody out; the file at the path now is opened and locked again.
constexpr int MAX_LOCK_ATTEMPTS = 20;

// Readers share the lock, so that they keep out a writer but not one another.
bool LockForReading(int fd) {
  return flock(fd, LOCK_SH | LOCK_NB) == 0;
}

void CloseQuietly(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

int SyncDirectory(const std::string& directory) {
  const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // Some file systems cannot sync a directory; the rename itself has happened.
  const int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return error;
}

}  // namespace

struct CFile::State {
  std::string fileName;     // as the caller gave it, for error reports
  // Why the open failed, where the step knew more than errno tells.
  CFileException::Cause refusal = CFileException::none;
  int refusalError = 0;
  bool Refuse(CFileException::Cause cause, int error) {
    refusal = cause;
    refusalError = error;
    return false;
  }
  int fd = -1;              // the file read, or the new file being written
  bool writing = false;
  int targetFd = -1;        // writing: the file being replaced, held locked; -1 for a new path
  std::string targetPath;   // writing: where the new file goes when Close commits it
  std::string tempPath;     // writing: the new file beside the target
  std::unique_ptr<BYTE[]> buffer{new BYTE[BUFFER_SIZE]};
  std::size_t bufferStart = 0;
  std::size_t bufferEnd = 0;
};

// Closes everything and removes an uncommitted new file; never raises.
void CFile::DiscardState(State* state) {
  if (!state) return;
  CloseQuietly(state->fd);
  if (state->writing && !state->tempPath.empty()) unlink(state->tempPath.c_str());
  CloseQuietly(state->targetFd);
  delete state;
}

namespace {

// What open() would give for a folder; CFile's own refusal of a device or a pipe has no errno.
int ErrorOfNonFile(const struct stat& status) { return S_ISDIR(status.st_mode) ? EISDIR : 0; }

// A failed open of a folder's entry: the path's own faults are told apart from the file's.
CFileException::Cause CauseOfFailedOpen(int error, CFileException::Cause ifDenied) {
  if (error == EACCES || error == EPERM) return ifDenied;
  return CauseFromErrno(error);
}

}  // namespace

CFile::CFile() : m_pState(nullptr) {}

CFile::~CFile() {
  DiscardState(m_pState);
}

BOOL CFile::Open(const char* lpszFileName, UINT nOpenFlags) { return Open(lpszFileName, nOpenFlags, nullptr); }

BOOL CFile::Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError) {
  DiscardState(std::exchange(m_pState, nullptr));
  std::unique_ptr<State, void (*)(State*)> state(nullptr, DiscardState);
  try {
    state.reset(new State);
    state->fileName = lpszFileName == nullptr ? "" : lpszFileName;
  } catch (const std::bad_alloc&) {
    AfxThrowMemoryException();
  }
  const bool exclusive = (nOpenFlags & shareExclusive) != 0;
  const UINT access = nOpenFlags & (modeWrite | modeCreate);
  bool opened = false;
  if (lpszFileName == nullptr) {
    state->Refuse(CFileException::badPath, ENOENT);
  } else if (access == modeRead) {
    opened = OpenForReading(*state, exclusive);
  } else if (access == (modeWrite | modeCreate)) {
    opened = OpenForReplacing(*state, exclusive);
  } else {
    state->Refuse(CFileException::genericException, EINVAL);
  }
  if (!opened) {
    // A step that records no reason failed in a system call (the lock), whose errno tells it.
    if (state->refusal == CFileException::none) state->Refuse(CauseFromErrno(errno), errno);
    if (pError != nullptr) *pError = CFileException(state->refusal, state->refusalError, state->fileName);
    return FALSE;
  }
  m_pState = state.release();
  return TRUE;
}

bool CFile::OpenForReading(State& state, bool exclusive) {
  // O_NONBLOCK keeps a FIFO or a device from blocking the open; fstat then refuses it.
  state.fd = open(state.fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (state.fd < 0) return state.Refuse(CauseFromErrno(errno), errno);
  if (!IsReadableFile(state)) {
    return false;
  }
  return !exclusive || LockForReading(state.fd);
}

bool CFile::IsReadableFile(State& state) {
  struct stat status {};
  if (fstat(state.fd, &status) != 0) return state.Refuse(CauseFromErrno(errno), errno);
  if (!S_ISREG(status.st_mode)) return state.Refuse(CFileException::notAFile, ErrorOfNonFile(status));
  if (status.st_size > MAX_FILE_SIZE) return state.Refuse(CFileException::tooLarge, EFBIG);
  return true;
}

bool CFile::OpenForReplacing(State& state, bool exclusive) {
  state.writing = true;
  state.targetPath = ResolveLinkTarget(state.fileName);
  if (state.targetPath.empty()) return state.Refuse(CFileException::badPath, errno);
  struct stat status {};
  const bool exists = stat(state.targetPath.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) return state.Refuse(CauseFromErrno(errno), errno);
  if (exists && !OpenTarget(state, exclusive, status)) return false;
  state.fd = CreateSiblingFile(state.targetPath, state.tempPath);
  if (state.fd < 0) {
    state.tempPath.clear();
    const int error = errno;
    const CFileException::Cause cause =
        error == ENOENT ? CFileException::badPath : CauseOfFailedOpen(error, CFileException::folderNotWritable);
    return state.Refuse(cause, error);
  }
  if (exists) {
    KeepOwnership(state.fd, status);
    if (fchmod(state.fd, status.st_mode & 07777) != 0) return state.Refuse(CauseFromErrno(errno), errno);
  }
  RemoveLeftovers(state.targetPath, state.tempPath);
  return true;
}

bool CFile::OpenTarget(State& state, bool exclusive, struct stat& status) {
  for (int attempt = 0; attempt < MAX_LOCK_ATTEMPTS; ++attempt) {
    CloseQuietly(state.targetFd);
    if (!S_ISREG(status.st_mode)) return state.Refuse(CFileException::notAFile, ErrorOfNonFile(status));
    if (!IsMarkedWritable(status)) return state.Refuse(CFileException::readOnly, EACCES);
    // Opening without O_TRUNC asks for write access without changing a byte.
    state.targetFd = open(state.targetPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (state.targetFd < 0) return state.Refuse(CauseOfFailedOpen(errno, CFileException::readOnly), errno);
    if (fstat(state.targetFd, &status) != 0) return state.Refuse(CauseFromErrno(errno), errno);
    if (!S_ISREG(status.st_mode)) return state.Refuse(CFileException::notAFile, ErrorOfNonFile(status));
    if (!exclusive) return true;
    if (!LockExclusively(state.targetFd)) return state.Refuse(CFileException::sharingViolation, errno);
    struct stat named {};
    if (stat(state.targetPath.c_str(), &named) != 0) {
      // Gone since: the new file takes a path that names nothing now.
      if (errno == ENOENT) return true;
      return state.Refuse(CauseFromErrno(errno), errno);
    }
    if (SameFile(status, named)) return true;
    status = named;
  }
  return state.Refuse(CFileException::sharingViolation, EAGAIN);
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (!m_pState || m_pState->writing) AfxThrowFileException(CFileException::genericException, EBADF, {});
  State& state = *m_pState;
  BYTE* out = static_cast<BYTE*>(lpBuf);
  UINT nDone = 0;
  while (nDone < nCount) {
    if (state.bufferStart == state.bufferEnd && !RefillBuffer()) break;
    const std::size_t nTake = std::min<std::size_t>(nCount - nDone, state.bufferEnd - state.bufferStart);
    std::memcpy(out + nDone, state.buffer.get() + state.bufferStart, nTake);
    state.bufferStart += nTake;
    nDone += static_cast<UINT>(nTake);
  }
  return nDone;
}

bool CFile::RefillBuffer() {
  State& state = *m_pState;
  for (;;) {
    const ssize_t nRead = read(state.fd, state.buffer.get(), BUFFER_SIZE);
    if (nRead >= 0) {
      state.bufferStart = 0;
      state.bufferEnd = static_cast<std::size_t>(nRead);
      return nRead > 0;
    }
    if (errno != EINTR) FailAndClose(errno);
  }
}

void CFile::Write(const void* lpBuf, UINT nCount) {
  if (!m_pState || !m_pState->writing) AfxThrowFileException(CFileException::genericException, EBADF, {});
  State& state = *m_pState;
  const BYTE* in = static_cast<const BYTE*>(lpBuf);
  while (nCount > 0) {
    if (state.bufferEnd == BUFFER_SIZE) FlushBuffer();
    const std::size_t nTake = std::min<std::size_t>(nCount, BUFFER_SIZE - state.bufferEnd);
    std::memcpy(state.buffer.get() + state.bufferEnd, in, nTake);
    state.bufferEnd += nTake;
    in += nTake;
    nCount -= static_cast<UINT>(nTake);
  }
}

void CFile::FlushBuffer() {
  State& state = *m_pState;
  while (state.bufferEnd > 0) {
    const ssize_t nWritten = write(state.fd, state.buffer.get(), state.bufferEnd);
    if (nWritten < 0 && errno == EINTR) continue;
    if (nWritten < 0) FailAndClose(errno);
    // A write that stores fewer bytes than asked means the device is full or a limit is reached.
    if (static_cast<std::size_t>(nWritten) < state.bufferEnd) FailAndClose(ENOSPC);
    state.bufferEnd = 0;
  }
}

void CFile::Close() {
  if (!m_pState) return;
  if (m_pState->writing) {
    CommitReplacement();
  } else if (close(std::exchange(m_pState->fd, -1)) != 0) {
    FailAndClose(errno);
  }
  DiscardState(std::exchange(m_pState, nullptr));
}

void CFile::CommitReplacement() {
  State& state = *m_pState;
  FlushBuffer();
  if (fsync(state.fd) != 0) FailAndClose(errno);
  if (close(std::exchange(state.fd, -1)) != 0) FailAndClose(errno);
  CallFileStepHook(FileStep::beforeRename, state.targetPath);
  if (rename(state.tempPath.c_str(), state.targetPath.c_str()) != 0) FailAndClose(errno);
  state.tempPath.clear();
  if (const int error = SyncDirectory(DirectoryOf(state.targetPath))) FailAndClose(error);
  CallFileStepHook(FileStep::afterRename, state.targetPath);
}

void CFile::FailAndClose(int osError) {
  const std::string fileName = m_pState->fileName;
  DiscardState(std::exchange(m_pState, nullptr));
  ThrowFileError(osError, fileName);
}
