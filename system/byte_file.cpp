#include "system/byte_file.h"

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
#include <filesystem>
#include <system_error>

#include "system/exceptions.h"
#include "system/file_step_hook.h"
#include "system/native_file.h"
#include "system/path_text.h"

namespace {

constexpr std::size_t BUFFER_SIZE = 64 * 1024;
// Positions are signed 32-bit, so a larger file cannot be addressed.
constexpr std::int64_t MAX_FILE_SIZE = INT32_MAX;
constexpr int MAX_NAME_ATTEMPTS = 100;
constexpr std::size_t MAX_TEMP_STEM = 200;

// ".picture.006.quorvel-": a new file's name begins so, a number follows.
std::string TempPrefix(const std::string& target) {
  return "." + NativeNameOf(target).substr(0, MAX_TEMP_STEM) + ".quorvel-";
}

std::string MakeTempName(const std::string& target, int attempt) {
  static std::uint64_t s_nCounter = 0;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::uint64_t mix = static_cast<std::uint64_t>(ticks) * 2654435761u + (++s_nCounter) * 40503u +
                            NativeProcessId() + static_cast<std::uint64_t>(attempt);
  return NativeJoin(NativeFolderOf(target), TempPrefix(target) + std::to_string(mix % 100000000u));
}

// Whether the path still names the open file.
bool StillNames(NativeFile file, const std::string& path) {
  NativeStatus open, named;
  return NativeStatusOf(file, open) == 0 && NativeStatusOfPath(path, named) == 0 && IsSameFile(open, named);
}

// A new file is locked for as long as it is written, so that a later save
// can tell a live one from what a killed save left. A leftover's remover
// takes that lock before it deletes, so a new file that was deleted between
// its creation and its lock is no longer at its path once locked.
int CreateLockedFile(const std::string& path, NativeFile& file) {
  if (const int error = NativeCreate(path, file)) return error;
  if (NativeLock(file, true) == 0 && StillNames(file, path)) return 0;
  NativeClose(file);
  file = NO_NATIVE_FILE;
  return EEXIST;
}

// Creates the new file beside target, so that it can replace target in one step.
int CreateSiblingFile(const std::string& target, std::string& tempPath, NativeFile& file) {
  for (int attempt = 0; attempt < MAX_NAME_ATTEMPTS; ++attempt) {
    tempPath = MakeTempName(target, attempt);
    const int error = CreateLockedFile(tempPath, file);
    if (error != EEXIST) return error;
  }
  return EEXIST;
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
  NativeFile file = NO_NATIVE_FILE;
  if (NativeOpen(path, NativeAccess::read, file) != 0) return;
  NativeStatus status;
  if (NativeStatusOf(file, status) == 0 && status.bRegular && NativeLock(file, true) == 0 && StillNames(file, path)) {
    (void)NativeRemove(path);
  }
  NativeClose(file);
}

void RemoveLeftovers(const std::string& target, const std::string& ownTemp) {
  const std::string folder = NativeFolderOf(target);
  const std::string prefix = TempPrefix(target);
  std::vector<std::string> leftovers;
  std::error_code error;
  std::filesystem::directory_iterator it(PathOfText(folder), error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::string name = TextOfPath(it->path().filename());
    const std::string path = NativeJoin(folder, name);
    if (IsLeftoverName(name, prefix) && path != ownTemp) leftovers.push_back(path);
  }
  for (const std::string& path : leftovers) RemoveIfLeftover(path);
}

void CloseQuietly(NativeFile& file) {
  if (file != NO_NATIVE_FILE) NativeClose(file);
  file = NO_NATIVE_FILE;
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
  NativeFile fd = NO_NATIVE_FILE;        // the file read, or the new file being written
  bool writing = false;
  NativeFile targetFd = NO_NATIVE_FILE;  // writing: the file being replaced, held locked; none for a new path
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
  if (state->writing && !state->tempPath.empty()) NativeRemove(state->tempPath);
  CloseQuietly(state->targetFd);
  delete state;
}

namespace {

// What open() would give for a folder; CFile's own refusal of a device or a pipe has no errno.
int ErrorOfNonFile(const NativeStatus& status) { return status.bFolder ? EISDIR : 0; }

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
    // Every step records its reason; one that did not is a fault of CFile's own.
    if (state->refusal == CFileException::none) state->Refuse(CFileException::genericException, 0);
    if (pError != nullptr) *pError = CFileException(state->refusal, state->refusalError, state->fileName);
    return FALSE;
  }
  m_pState = state.release();
  return TRUE;
}

bool CFile::OpenForReading(State& state, bool exclusive) {
  // The open does not block on a FIFO or a device; their status then refuses them.
  if (const int error = NativeOpen(state.fileName, NativeAccess::read, state.fd)) {
    return state.Refuse(CauseFromErrno(error), error);
  }
  if (!IsReadableFile(state)) {
    return false;
  }
  // Readers share the lock, so that they keep out a writer but not one another.
  if (!exclusive) return true;
  const int error = NativeLock(state.fd, false);
  return error == 0 || state.Refuse(CauseFromErrno(error), error);
}

bool CFile::IsReadableFile(State& state) {
  NativeStatus status;
  if (const int error = NativeStatusOf(state.fd, status)) return state.Refuse(CauseFromErrno(error), error);
  if (!status.bRegular) return state.Refuse(CFileException::notAFile, ErrorOfNonFile(status));
  if (status.nSize > MAX_FILE_SIZE) return state.Refuse(CFileException::tooLarge, EFBIG);
  return true;
}

bool CFile::OpenForReplacing(State& state, bool exclusive) {
  state.writing = true;
  int error = 0;
  state.targetPath = NativeResolveLinks(state.fileName, &error);
  if (state.targetPath.empty()) return state.Refuse(CFileException::badPath, error);
  NativeStatus status;
  error = NativeStatusOfPath(state.targetPath, status);
  const bool exists = error == 0;
  if (!exists && error != ENOENT) return state.Refuse(CauseFromErrno(error), error);
  if (exists && !OpenTarget(state, exclusive, status)) return false;
  if ((error = CreateSiblingFile(state.targetPath, state.tempPath, state.fd))) {
    state.tempPath.clear();
    const CFileException::Cause cause =
        error == ENOENT ? CFileException::badPath : CauseOfFailedOpen(error, CFileException::folderNotWritable);
    return state.Refuse(cause, error);
  }
  if (exists && (error = NativeKeepAccess(state.fd, status))) return state.Refuse(CauseFromErrno(error), error);
  RemoveLeftovers(state.targetPath, state.tempPath);
  return true;
}

// A lock on a file that another save has replaced since it was opened keeps
// nobody out; the file at the path now is opened and locked again.
bool CFile::OpenTarget(State& state, bool exclusive, NativeStatus& status) {
  constexpr int MAX_LOCK_ATTEMPTS = 20;
  for (int attempt = 0; attempt < MAX_LOCK_ATTEMPTS; ++attempt) {
    CloseQuietly(state.targetFd);
    if (!status.bRegular) return state.Refuse(CFileException::notAFile, ErrorOfNonFile(status));
    if (!status.bMarkedWritable) return state.Refuse(CFileException::readOnly, EACCES);
    // Opened without truncating: asks for write access without changing a byte.
    if (const int error = NativeOpen(state.targetPath, NativeAccess::write, state.targetFd)) {
      return state.Refuse(CauseOfFailedOpen(error, CFileException::readOnly), error);
    }
    if (const int error = NativeStatusOf(state.targetFd, status)) return state.Refuse(CauseFromErrno(error), error);
    if (!status.bRegular) return state.Refuse(CFileException::notAFile, ErrorOfNonFile(status));
    if (!exclusive) return true;
    if (const int error = NativeLock(state.targetFd, true)) return state.Refuse(CFileException::sharingViolation, error);
    NativeStatus named;
    if (const int error = NativeStatusOfPath(state.targetPath, named)) {
      // Gone since: the new file takes a path that names nothing now.
      if (error == ENOENT) return true;
      return state.Refuse(CauseFromErrno(error), error);
    }
    if (IsSameFile(status, named)) return true;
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
  int error = 0;
  const std::int64_t nRead = NativeRead(state.fd, state.buffer.get(), BUFFER_SIZE, &error);
  if (nRead < 0) FailAndClose(error);
  state.bufferStart = 0;
  state.bufferEnd = static_cast<std::size_t>(nRead);
  return nRead > 0;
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
    int error = 0;
    const std::int64_t nWritten = NativeWrite(state.fd, state.buffer.get(), state.bufferEnd, &error);
    if (nWritten < 0) FailAndClose(error);
    // A write that stores fewer bytes than asked means the device is full or a limit is reached.
    if (static_cast<std::size_t>(nWritten) < state.bufferEnd) FailAndClose(ENOSPC);
    state.bufferEnd = 0;
  }
}

void CFile::Close() {
  if (!m_pState) return;
  if (m_pState->writing) {
    CommitReplacement();
  } else if (const int error = NativeClose(std::exchange(m_pState->fd, NO_NATIVE_FILE))) {
    FailAndClose(error);
  }
  DiscardState(std::exchange(m_pState, nullptr));
}

void CFile::CommitReplacement() {
  State& state = *m_pState;
  FlushBuffer();
  if (const int error = NativeSync(state.fd)) FailAndClose(error);
  if (const int error = NativeClose(std::exchange(state.fd, NO_NATIVE_FILE))) FailAndClose(error);
  CallFileStepHook(FileStep::beforeRename, state.targetPath);
  if (const int error = NativeReplace(state.tempPath, state.targetPath, state.targetFd)) FailAndClose(error);
  state.tempPath.clear();
  if (const int error = NativeSyncFolder(NativeFolderOf(state.targetPath))) FailAndClose(error);
  CallFileStepHook(FileStep::afterRename, state.targetPath);
}

void CFile::FailAndClose(int osError) {
  const std::string fileName = m_pState->fileName;
  DiscardState(std::exchange(m_pState, nullptr));
  ThrowFileError(osError, fileName);
}
