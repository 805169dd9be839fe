#include "tests/support/syscall_faults.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>

namespace {

struct Seam {
  bool bArmed = false;
  SysCallFaults faults;
  SysCallRecord record;
};
Seam g_seam;

std::string FileOfDescriptor(int fd) {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

enum class Verdict { pass, fail, shorten };

// What becomes of this call; kills the process at the chosen step.
Verdict Intercept(SysCall call, int fd, const char* path) {
  if (!g_seam.bArmed) return Verdict::pass;
  const SysCallFaults& faults = g_seam.faults;
  SysCallRecord& record = g_seam.record;
  if (IsStep(call) && record.nSteps++ == faults.nKillAtStep) raise(SIGKILL);
  const int nIndex = record.counts[call]++;
  bool bFail = call == faults.failCall && nIndex == faults.nFailAt;
  if (!bFail && faults.secondFailCall == call && !record.failedFile.empty() && !record.bSecondFailed) {
    record.bSecondFailed = true;
    errno = faults.error;
    return Verdict::fail;
  }
  if (!bFail) return Verdict::pass;
  record.failedFile = path ? std::string(path) : FileOfDescriptor(fd);
  if (call == SysCall::write && faults.bShortWrite) return Verdict::shorten;
  errno = faults.error;
  return Verdict::fail;
}

bool Fails(SysCall call, int fd, const char* path) { return Intercept(call, fd, path) == Verdict::fail; }

}  // namespace

const char* NameOf(SysCall call) {
  const char* const names[] = {"open",  "read",  "write", "fsync",  "ftruncate", "close",
                               "rename", "flock", "unlink", "fstat", "stat"};
  return names[static_cast<int>(call)];
}

bool IsStep(SysCall call) { return call != SysCall::read && call != SysCall::fstat && call != SysCall::stat; }

CArmedSysCallFaults::CArmedSysCallFaults(const SysCallFaults& faults) {
  g_seam = Seam{true, faults, {}};
}

CArmedSysCallFaults::~CArmedSysCallFaults() { g_seam.bArmed = false; }

const SysCallRecord& CArmedSysCallFaults::GetRecord() const { return g_seam.record; }

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int fd, void* buffer, size_t nCount);
ssize_t __real_pread(int fd, void* buffer, size_t nCount, off_t nOffset);
ssize_t __real_write(int fd, const void* buffer, size_t nCount);
ssize_t __real_pwrite(int fd, const void* buffer, size_t nCount, off_t nOffset);
int __real_fsync(int fd);
int __real_ftruncate(int fd, off_t nLength);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
int __real_flock(int fd, int operation);
int __real_unlink(const char* path);
int __real_fstat(int fd, struct stat* pStatus);
int __real_stat(const char* path, struct stat* pStatus);

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  return Fails(SysCall::open, -1, path) ? -1 : __real_open(path, flags, mode);
}
ssize_t __wrap_read(int fd, void* buffer, size_t nCount) {
  return Fails(SysCall::read, fd, nullptr) ? -1 : __real_read(fd, buffer, nCount);
}
ssize_t __wrap_pread(int fd, void* buffer, size_t nCount, off_t nOffset) {
  return Fails(SysCall::read, fd, nullptr) ? -1 : __real_pread(fd, buffer, nCount, nOffset);
}
ssize_t __wrap_write(int fd, const void* buffer, size_t nCount) {
  const Verdict verdict = Intercept(SysCall::write, fd, nullptr);
  if (verdict == Verdict::fail) return -1;
  return __real_write(fd, buffer, verdict == Verdict::shorten && nCount > 1 ? nCount / 2 : nCount);
}
ssize_t __wrap_pwrite(int fd, const void* buffer, size_t nCount, off_t nOffset) {
  const Verdict verdict = Intercept(SysCall::write, fd, nullptr);
  if (verdict == Verdict::fail) return -1;
  return __real_pwrite(fd, buffer, verdict == Verdict::shorten && nCount > 1 ? nCount / 2 : nCount, nOffset);
}
int __wrap_fsync(int fd) { return Fails(SysCall::fsync, fd, nullptr) ? -1 : __real_fsync(fd); }
int __wrap_ftruncate(int fd, off_t nLength) {
  return Fails(SysCall::ftruncate, fd, nullptr) ? -1 : __real_ftruncate(fd, nLength);
}
int __wrap_close(int fd) {
  // A close that reports an error has still released the descriptor.
  if (Fails(SysCall::close, fd, nullptr)) {
    const int error = errno;
    __real_close(fd);
    errno = error;
    return -1;
  }
  return __real_close(fd);
}
int __wrap_rename(const char* from, const char* to) {
  return Fails(SysCall::rename, -1, to) ? -1 : __real_rename(from, to);
}
int __wrap_flock(int fd, int operation) {
  return Fails(SysCall::flock, fd, nullptr) ? -1 : __real_flock(fd, operation);
}
int __wrap_unlink(const char* path) { return Fails(SysCall::unlink, -1, path) ? -1 : __real_unlink(path); }
int __wrap_fstat(int fd, struct stat* pStatus) {
  return Fails(SysCall::fstat, fd, nullptr) ? -1 : __real_fstat(fd, pStatus);
}
int __wrap_stat(const char* path, struct stat* pStatus) {
  return Fails(SysCall::stat, -1, path) ? -1 : __real_stat(path, pStatus);
}
}
