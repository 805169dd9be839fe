#include "system/random_access_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "system/file_exception.h"
#include "system/file_permissions.h"

CRandomAccessFile::~CRandomAccessFile() {
  if (m_fd >= 0) close(m_fd);
}

BOOL CRandomAccessFile::Open(const char* lpszFileName, OpenMode mode) {
  if (m_fd >= 0) close(std::exchange(m_fd, -1));
  if (!lpszFileName) return FALSE;
  m_fileName = lpszFileName;
  // O_NONBLOCK keeps a FIFO or a device from blocking the open; fstat then refuses it.
  const int access = mode == modeReadWrite ? O_RDWR : O_RDONLY;
  const int fd = open(lpszFileName, access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return FALSE;
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || (mode == modeReadWrite && !IsMarkedWritable(status))) {
    close(fd);
    return FALSE;
  }
  m_fd = fd;
  m_nLength = status.st_size;
  return TRUE;
}

UINT CRandomAccessFile::ReadAt(std::int64_t nPosition, void* lpBuf, UINT nCount) {
  if (m_fd < 0) Fail(EBADF);
  BYTE* out = static_cast<BYTE*>(lpBuf);
  UINT nDone = 0;
  while (nDone < nCount) {
    const ssize_t nRead = pread(m_fd, out + nDone, nCount - nDone, static_cast<off_t>(nPosition + nDone));
    if (nRead < 0 && errno == EINTR) continue;
    if (nRead < 0) Fail(errno);
    if (nRead == 0) break;
    nDone += static_cast<UINT>(nRead);
  }
  return nDone;
}

void CRandomAccessFile::WriteAt(std::int64_t nPosition, const void* lpBuf, UINT nCount) {
  if (m_fd < 0) Fail(EBADF);
  const BYTE* in = static_cast<const BYTE*>(lpBuf);
  UINT nDone = 0;
  while (nDone < nCount) {
    const ssize_t nWritten = pwrite(m_fd, in + nDone, nCount - nDone, static_cast<off_t>(nPosition + nDone));
    if (nWritten < 0 && errno == EINTR) continue;
    if (nWritten < 0) Fail(errno);
    // Nothing stored and no error: the device has no room.
    if (nWritten == 0) Fail(ENOSPC);
    nDone += static_cast<UINT>(nWritten);
    m_nLength = std::max(m_nLength, nPosition + nDone);
  }
}

void CRandomAccessFile::Flush() {
  if (m_fd < 0) Fail(EBADF);
  if (fsync(m_fd) != 0) Fail(errno);
}

void CRandomAccessFile::SetLength(std::int64_t nLength) {
  if (m_fd < 0) Fail(EBADF);
  if (ftruncate(m_fd, static_cast<off_t>(nLength)) != 0) Fail(errno);
  m_nLength = nLength;
}

void CRandomAccessFile::Close() {
  if (m_fd < 0) return;
  // A close that reports an error has still released the descriptor.
  if (close(std::exchange(m_fd, -1)) != 0) Fail(errno);
}

void CRandomAccessFile::Fail(int osError) const {
  ThrowFileError(osError, m_fileName);
}
