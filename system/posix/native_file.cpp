#include "system/native_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/posix/file_permissions.h"

namespace {

constexpr int MAX_LINK_DEPTH = 40;

int ErrorOf(int result) { return result == 0 ? 0 : errno; }

void Describe(const struct stat& status, NativeStatus& out) {
  out.bRegular = S_ISREG(status.st_mode);
  out.bFolder = S_ISDIR(status.st_mode);
  out.bMarkedWritable = IsMarkedWritable(status);
  out.nSize = status.st_size;
  out.nOwner = status.st_uid;
  out.nGroup = status.st_gid;
  out.nMode = status.st_mode & 07777;
  out.nVolume = static_cast<std::uint64_t>(status.st_dev);
  out.nFileId = static_cast<std::uint64_t>(status.st_ino);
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

}  // namespace

int NativeOpen(const std::string& path, NativeAccess access, NativeFile& file) {
  const int flags = access == NativeAccess::read ? O_RDONLY : access == NativeAccess::write ? O_WRONLY : O_RDWR;
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  file = fd;
  return 0;
}

int NativeCreate(const std::string& path, NativeFile& file) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return errno;
  file = fd;
  return 0;
}

int NativeOpenOrCreate(const std::string& path, NativeFile& file) {
  constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  int fd = open(path.c_str(), O_RDWR | O_CREAT | FLAGS, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = open(path.c_str(), O_RDONLY | FLAGS);
  if (fd < 0) return errno;
  file = fd;
  return 0;
}

int NativeStatusOf(NativeFile file, NativeStatus& status) {
  struct stat raw {};
  if (fstat(static_cast<int>(file), &raw) != 0) return errno;
  Describe(raw, status);
  return 0;
}

int NativeStatusOfPath(const std::string& path, NativeStatus& status) {
  struct stat raw {};
  if (stat(path.c_str(), &raw) != 0) return errno;
  Describe(raw, status);
  return 0;
}

int NativeLock(NativeFile file, bool bExclusive) {
  return ErrorOf(flock(static_cast<int>(file), (bExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB));
}

std::int64_t NativeRead(NativeFile file, void* pBuffer, std::size_t nCount, int* pError) {
  for (;;) {
    const ssize_t n = read(static_cast<int>(file), pBuffer, nCount);
    if (n >= 0 || errno != EINTR) {
      if (n < 0) *pError = errno;
      return n;
    }
  }
}

std::int64_t NativeWrite(NativeFile file, const void* pBuffer, std::size_t nCount, int* pError) {
  for (;;) {
    const ssize_t n = write(static_cast<int>(file), pBuffer, nCount);
    if (n >= 0 || errno != EINTR) {
      if (n < 0) *pError = errno;
      return n;
    }
  }
}

std::int64_t NativeReadAt(NativeFile file, std::int64_t nPosition, void* pBuffer, std::size_t nCount, int* pError) {
  for (;;) {
    const ssize_t n = pread(static_cast<int>(file), pBuffer, nCount, static_cast<off_t>(nPosition));
    if (n >= 0 || errno != EINTR) {
      if (n < 0) *pError = errno;
      return n;
    }
  }
}

std::int64_t NativeWriteAt(NativeFile file, std::int64_t nPosition, const void* pBuffer, std::size_t nCount,
                           int* pError) {
  for (;;) {
    const ssize_t n = pwrite(static_cast<int>(file), pBuffer, nCount, static_cast<off_t>(nPosition));
    if (n >= 0 || errno != EINTR) {
      if (n < 0) *pError = errno;
      return n;
    }
  }
}

int NativeSync(NativeFile file) { return ErrorOf(fsync(static_cast<int>(file))); }

int NativeSetLength(NativeFile file, std::int64_t nLength) {
  return ErrorOf(ftruncate(static_cast<int>(file), static_cast<off_t>(nLength)));
}

int NativeClose(NativeFile file) { return ErrorOf(close(static_cast<int>(file))); }

// Only root may give a file away, so for anyone else a differing owner or
// group stays ours: the picture is still saved, with the old permission bits.
int NativeKeepAccess(NativeFile file, const NativeStatus& old) {
  const int fd = static_cast<int>(file);
  if (old.nOwner != geteuid() || old.nGroup != getegid()) {
    if (fchown(fd, old.nOwner, old.nGroup) != 0) (void)fchown(fd, static_cast<uid_t>(-1), old.nGroup);
  }
  return ErrorOf(fchmod(fd, static_cast<mode_t>(old.nMode)));
}

int NativeReplace(const std::string& from, const std::string& to, NativeFile& /*heldTarget*/) {
  return ErrorOf(rename(from.c_str(), to.c_str()));
}

int NativeRemove(const std::string& path) { return ErrorOf(unlink(path.c_str())); }

int NativeSyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  // Some file systems cannot sync a directory; the rename itself has happened.
  const int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return error;
}

std::string NativeResolveLinks(const std::string& path, int* pError) {
  std::string current = path;
  for (int depth = 0; depth < MAX_LINK_DEPTH; ++depth) {
    struct stat status {};
    if (lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::string link;
    if (!ReadLinkText(current, link)) {
      *pError = errno;
      return {};
    }
    if (link.empty()) {
      *pError = ENOENT;
      return {};
    }
    current = link.front() == '/' ? link : NativeFolderOf(current) + "/" + link;
  }
  *pError = ELOOP;
  return {};
}

std::string NativeFolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NativeNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NativeJoin(const std::string& folder, const std::string& name) { return folder + "/" + name; }

bool NativeIsNameTooLong(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) != 0 && errno == ENAMETOOLONG;
}

std::uint64_t NativeProcessId() { return static_cast<std::uint64_t>(getpid()); }

std::string NativeErrorText(int error) { return std::strerror(error); }
