#include "system/native_file.h"

#include <windows.h>

#include <cerrno>
#include <cstring>

#include "system/win32/native_calls.h"
#include "system/win32/wide_text.h"

namespace {

// The errno value that stands for a Windows error, so that the causes read
// alike on every system.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_SUCCESS:
      return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return ENOENT;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_CURRENT_DIRECTORY:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return EWOULDBLOCK;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
      return EFBIG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_INVALID_HANDLE:
      return EBADF;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
      return EIO;
    default:
      return EINVAL;
  }
}

int LastErrno() { return ErrnoOf(GetLastError()); }

HANDLE HandleOf(NativeFile file) { return reinterpret_cast<HANDLE>(file); }

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Where the folder part of path ends: after "C:" or "\\" of a root, else at the last separator.
std::size_t FolderEnd(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return std::string::npos;
  return slash;
}

// Every program may read and write beside us; a lock, not the share mode,
// keeps writers apart, as flock does on POSIX. Delete sharing lets this
// process's own replacement of a file that others only read go through.
constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// How long a replacement waits for a file that is held open: 40 times 25 ms.
constexpr int MAX_REPLACE_ATTEMPTS = 40;
constexpr DWORD REPLACE_RETRY_MILLISECONDS = 25;

}  // namespace

int NativeOpen(const std::string& path, NativeAccess access, NativeFile& file) {
  const DWORD rights = access == NativeAccess::read    ? GENERIC_READ
                       : access == NativeAccess::write ? GENERIC_WRITE
                                                       : GENERIC_READ | GENERIC_WRITE;
  // Backup semantics let a folder be opened, so that its status refuses it as
  // POSIX's open and fstat do.
  const HANDLE handle = NativeCalls().createFile(WideOfText(path).c_str(), rights, SHARE_ALL, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastErrno();
  file = reinterpret_cast<NativeFile>(handle);
  return 0;
}

int NativeCreate(const std::string& path, NativeFile& file) {
  const HANDLE handle = NativeCalls().createFile(WideOfText(path).c_str(), GENERIC_WRITE, SHARE_ALL, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastErrno();
  file = reinterpret_cast<NativeFile>(handle);
  return 0;
}

int NativeOpenOrCreate(const std::string& path, NativeFile& file) {
  const std::wstring wide = WideOfText(path);
  // The open reparse point itself, as O_NOFOLLOW does on POSIX.
  constexpr DWORD FLAGS = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
  HANDLE handle = NativeCalls().createFile(wide.c_str(), GENERIC_READ | GENERIC_WRITE, SHARE_ALL, nullptr, OPEN_ALWAYS,
                                           FLAGS, nullptr);
  if (handle == INVALID_HANDLE_VALUE && (GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_WRITE_PROTECT)) {
    handle = NativeCalls().createFile(wide.c_str(), GENERIC_READ, SHARE_ALL, nullptr, OPEN_EXISTING, FLAGS, nullptr);
  }
  if (handle == INVALID_HANDLE_VALUE) return LastErrno();
  file = reinterpret_cast<NativeFile>(handle);
  return 0;
}

int NativeStatusOf(NativeFile file, NativeStatus& status) {
  BY_HANDLE_FILE_INFORMATION info{};
  const HANDLE handle = HandleOf(file);
  const DWORD type = GetFileType(handle);
  status = NativeStatus{};
  if (type != FILE_TYPE_DISK) return 0;  // a console, a pipe or a device: no plain file
  if (!NativeCalls().getFileInformationByHandle(handle, &info)) return LastErrno();
  status.bFolder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  status.bRegular = !status.bFolder;
  status.bMarkedWritable = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0;
  status.nSize = static_cast<std::int64_t>((static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  status.nVolume = info.dwVolumeSerialNumber;
  status.nFileId = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  return 0;
}

int NativeStatusOfPath(const std::string& path, NativeStatus& status) {
  // Opened for no access at all, which no other program's sharing can refuse.
  const HANDLE handle = NativeCalls().createFile(WideOfText(path).c_str(), 0, SHARE_ALL, nullptr, OPEN_EXISTING,
                                                 FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastErrno();
  const int error = NativeStatusOf(reinterpret_cast<NativeFile>(handle), status);
  NativeCalls().closeHandle(handle);
  return error;
}

int NativeLock(NativeFile file, bool bExclusive) {
  OVERLAPPED at{};
  const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (bExclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
  // The whole of any length the file can have.
  if (NativeCalls().lockFileEx(HandleOf(file), flags, 0, MAXDWORD, MAXDWORD, &at)) return 0;
  return LastErrno();
}

std::int64_t NativeRead(NativeFile file, void* pBuffer, std::size_t nCount, int* pError) {
  DWORD nDone = 0;
  if (NativeCalls().readFile(HandleOf(file), pBuffer, static_cast<DWORD>(nCount), &nDone, nullptr)) return nDone;
  if (GetLastError() == ERROR_HANDLE_EOF) return 0;
  *pError = LastErrno();
  return -1;
}

std::int64_t NativeWrite(NativeFile file, const void* pBuffer, std::size_t nCount, int* pError) {
  DWORD nDone = 0;
  if (NativeCalls().writeFile(HandleOf(file), pBuffer, static_cast<DWORD>(nCount), &nDone, nullptr)) return nDone;
  *pError = LastErrno();
  return -1;
}

std::int64_t NativeReadAt(NativeFile file, std::int64_t nPosition, void* pBuffer, std::size_t nCount, int* pError) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(nPosition);
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(nPosition) >> 32);
  DWORD nDone = 0;
  if (NativeCalls().readFile(HandleOf(file), pBuffer, static_cast<DWORD>(nCount), &nDone, &at)) return nDone;
  if (GetLastError() == ERROR_HANDLE_EOF) return 0;
  *pError = LastErrno();
  return -1;
}

std::int64_t NativeWriteAt(NativeFile file, std::int64_t nPosition, const void* pBuffer, std::size_t nCount,
                           int* pError) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(nPosition);
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(nPosition) >> 32);
  DWORD nDone = 0;
  if (NativeCalls().writeFile(HandleOf(file), pBuffer, static_cast<DWORD>(nCount), &nDone, &at)) return nDone;
  *pError = LastErrno();
  return -1;
}

int NativeSync(NativeFile file) { return NativeCalls().flushFileBuffers(HandleOf(file)) ? 0 : LastErrno(); }

int NativeSetLength(NativeFile file, std::int64_t nLength) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = nLength;
  return NativeCalls().setFileInformationByHandle(HandleOf(file), FileEndOfFileInfo, &end, sizeof end) ? 0 : LastErrno();
}

int NativeClose(NativeFile file) { return NativeCalls().closeHandle(HandleOf(file)) ? 0 : LastErrno(); }

// A new file in a folder takes the folder's access rules; the read-only mark
// is all of the old file's own that a save must not drop, and a file so
// marked is refused before this.
int NativeKeepAccess(NativeFile /*file*/, const NativeStatus& /*old*/) { return 0; }

int NativeReplace(const std::string& from, const std::string& to, NativeFile& heldTarget) {
  // Windows replaces no file that is open, this process's own handle included;
  // the lock ends here, a moment before the replacement.
  if (heldTarget != NO_NATIVE_FILE) {
    NativeCalls().closeHandle(HandleOf(heldTarget));
    heldTarget = NO_NATIVE_FILE;
  }
  const std::wstring wideFrom = WideOfText(from), wideTo = WideOfText(to);
  // A target that another program holds open is refused as access denied
  // (or a sharing violation). Readers hold a file a moment only - another
  // Quorvel reading the game, a virus scanner, the search indexer - so the
  // replacement is tried again for a while before it is refused.
  for (int attempt = 0;; ++attempt) {
    if (NativeCalls().moveFileEx(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return 0;
    }
    const DWORD error = GetLastError();
    const bool bHeld = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!bHeld) return ErrnoOf(error);
    if (attempt == MAX_REPLACE_ATTEMPTS) return EWOULDBLOCK;
    Sleep(REPLACE_RETRY_MILLISECONDS);
  }
}

int NativeRemove(const std::string& path) {
  return NativeCalls().deleteFile(WideOfText(path).c_str()) ? 0 : LastErrno();
}

// MOVEFILE_WRITE_THROUGH has made the replacement durable before it returned.
int NativeSyncFolder(const std::string& /*folder*/) { return 0; }

// Links on Windows are followed by every open; a replacement of a linked
// file replaces the link itself, which the read-only mark cannot stop, so a
// link is resolved to its final file first.
std::string NativeResolveLinks(const std::string& path, int* pError) {
  const std::wstring wide = WideOfText(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
  const HANDLE handle = CreateFileW(wide.c_str(), 0, SHARE_ALL, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                    nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    *pError = LastErrno();
    return {};
  }
  std::wstring target(MAX_PATH, L'\0');
  DWORD nLength = GetFinalPathNameByHandleW(handle, target.data(), static_cast<DWORD>(target.size()), 0);
  if (nLength >= target.size()) {
    target.resize(nLength + 1);
    nLength = GetFinalPathNameByHandleW(handle, target.data(), static_cast<DWORD>(target.size()), 0);
  }
  CloseHandle(handle);
  if (nLength == 0) {
    *pError = LastErrno();
    return {};
  }
  target.resize(nLength);
  return TextOfWide(target);
}

std::string NativeFolderOf(const std::string& path) {
  const std::size_t end = FolderEnd(path);
  if (end == std::string::npos) return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
  // The root keeps its separator: "/", "C:\".
  if (end == 0 || (end == 2 && path[1] == ':')) return path.substr(0, end + 1);
  return path.substr(0, end);
}

std::string NativeNameOf(const std::string& path) {
  const std::size_t end = FolderEnd(path);
  if (end == std::string::npos) return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
  return path.substr(end + 1);
}

std::string NativeJoin(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (IsSeparator(folder.back()) || (folder.size() == 2 && folder[1] == ':'))) {
    return folder + name;
  }
  return folder + "\\" + name;
}

bool NativeIsNameTooLong(const std::string& path) {
  const std::wstring wide = WideOfText(path);
  if (wide.size() >= 32767) return true;
  std::size_t nPart = 0;
  for (const wchar_t c : wide) {
    nPart = c == L'/' || c == L'\\' ? 0 : nPart + 1;
    if (nPart > 255) return true;
  }
  return GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES && GetLastError() == ERROR_FILENAME_EXCED_RANGE;
}

std::uint64_t NativeProcessId() { return GetCurrentProcessId(); }

// glibc's words, so that a message reads the same on every system.
std::string NativeErrorText(int error) {
  switch (error) {
    case EPERM: return "Operation not permitted";
    case ENOENT: return "No such file or directory";
    case EIO: return "Input/output error";
    case EBADF: return "Bad file descriptor";
    case ENOMEM: return "Cannot allocate memory";
    case EACCES: return "Permission denied";
    case EBUSY: return "Device or resource busy";
    case EEXIST: return "File exists";
    case EXDEV: return "Invalid cross-device link";
    case ENOTDIR: return "Not a directory";
    case EISDIR: return "Is a directory";
    case EINVAL: return "Invalid argument";
    case EFBIG: return "File too large";
    case ENOSPC: return "No space left on device";
    case EROFS: return "Read-only file system";
    case ENAMETOOLONG: return "File name too long";
    case ELOOP: return "Too many levels of symbolic links";
    case EWOULDBLOCK: return "Resource temporarily unavailable";
    default: return std::strerror(error);
  }
}

NativeCallTable& NativeCalls() {
  static NativeCallTable s_calls;
  return s_calls;
}
