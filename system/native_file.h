#pragma once
// The calls that the file layer makes of the operating system, behind one
// small interface: system/posix/ and system/win32/ each hold one set of them,
// and the build chooses the set. Paths are UTF-8. A failure gives an errno
// value (0 is success); the Windows set translates the system's own codes, so
// that the layers above tell the causes apart alike on every system.

#include <cstddef>
#include <cstdint>
#include <string>

// An open file: a descriptor on POSIX, a handle on Windows.
using NativeFile = std::intptr_t;
constexpr NativeFile NO_NATIVE_FILE = -1;

struct NativeStatus {
  bool bRegular = false;  // a plain file: no folder, device or pipe
  bool bFolder = false;
  // False for a file that is meant to stay as it is, even for root (IsMarkedWritable).
  bool bMarkedWritable = true;
  std::int64_t nSize = 0;
  // What a replacement keeps of the old file: its owner, group and permission bits.
  std::uint32_t nOwner = 0;
  std::uint32_t nGroup = 0;
  std::uint32_t nMode = 0;
  // Which file it is: two statuses with the same volume and id are one file.
  std::uint64_t nVolume = 0;
  std::uint64_t nFileId = 0;
};

inline bool IsSameFile(const NativeStatus& a, const NativeStatus& b) {
  return a.nVolume == b.nVolume && a.nFileId == b.nFileId;
}

enum class NativeAccess { read, write, readWrite };

// Opens an existing file without truncating it, and without blocking on a
// FIFO or a device, which NativeStatusOf then tells apart.
int NativeOpen(const std::string& path, NativeAccess access, NativeFile& file);
// Creates a new file for writing; EEXIST when something is there already.
int NativeCreate(const std::string& path, NativeFile& file);
// Opens the file for reading and writing, creating it when missing, or for
// reading alone where writing is refused. A link at path is not followed.
int NativeOpenOrCreate(const std::string& path, NativeFile& file);
int NativeStatusOf(NativeFile file, NativeStatus& status);
// The file that path names, following links; ENOENT when there is none.
int NativeStatusOfPath(const std::string& path, NativeStatus& status);
// Without waiting; EWOULDBLOCK when another open file holds a lock against it.
// Readers share a lock with one another, a writer holds it alone.
int NativeLock(NativeFile file, bool bExclusive);
// The bytes moved, 0 at the end of the file, or -1 with *pError set. A call
// interrupted by a signal is made again.
std::int64_t NativeRead(NativeFile file, void* pBuffer, std::size_t nCount, int* pError);
std::int64_t NativeWrite(NativeFile file, const void* pBuffer, std::size_t nCount, int* pError);
std::int64_t NativeReadAt(NativeFile file, std::int64_t nPosition, void* pBuffer, std::size_t nCount, int* pError);
std::int64_t NativeWriteAt(NativeFile file, std::int64_t nPosition, const void* pBuffer, std::size_t nCount,
                           int* pError);
// Makes every byte written so far durable.
int NativeSync(NativeFile file);
int NativeSetLength(NativeFile file, std::int64_t nLength);
// Releases the file whatever it gives.
int NativeClose(NativeFile file);
// Gives a new file the owner, group and permission bits of the old one as far
// as the system lets this process: a differing owner needs root.
int NativeKeepAccess(NativeFile file, const NativeStatus& old);
// Puts the closed file at from in the place of to in one step, replacing to.
// heldTarget, this process's own open file of to (or NO_NATIVE_FILE), stays
// open where the system replaces an open file, and is closed first where it
// refuses to (Windows); another program's open file then makes the replace
// fail with EWOULDBLOCK, which leaves to as it was.
int NativeReplace(const std::string& from, const std::string& to, NativeFile& heldTarget);
int NativeRemove(const std::string& path);
// Makes a replacement in folder durable, where the system needs a call for it.
int NativeSyncFolder(const std::string& folder);
// The file that a write through path replaces: links at the end of path are
// followed, so that a link keeps pointing at its file. Empty with *pError set
// when the chain is broken.
std::string NativeResolveLinks(const std::string& path, int* pError);
// The folder part of path ("." for a bare name) and its last part.
std::string NativeFolderOf(const std::string& path);
std::string NativeNameOf(const std::string& path);
// Joins a folder and a name with the system's separator.
std::string NativeJoin(const std::string& folder, const std::string& name);
// True when the whole path or one of its parts is longer than the system takes.
bool NativeIsNameTooLong(const std::string& path);
std::uint64_t NativeProcessId();
// The system's words for an errno value, the same on every system.
std::string NativeErrorText(int error);
