#include "system/random_access_file.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "system/file_exception.h"

CRandomAccessFile::~CRandomAccessFile() {
  if (IsOpen()) NativeClose(m_file);
}

BOOL CRandomAccessFile::Open(const char* lpszFileName, OpenMode mode) {
  if (IsOpen()) NativeClose(std::exchange(m_file, NO_NATIVE_FILE));
  if (!lpszFileName) return FALSE;
  m_fileName = lpszFileName;
  // The open does not block on a FIFO or a device; their status then refuses them.
  NativeFile file = NO_NATIVE_FILE;
  if (NativeOpen(m_fileName, mode == modeReadWrite ? NativeAccess::readWrite : NativeAccess::read, file) != 0) {
    return FALSE;
  }
  NativeStatus status;
  if (NativeStatusOf(file, status) != 0 || !status.bRegular || (mode == modeReadWrite && !status.bMarkedWritable)) {
    NativeClose(file);
    return FALSE;
  }
  m_file = file;
  m_nLength = status.nSize;
  return TRUE;
}

UINT CRandomAccessFile::ReadAt(std::int64_t nPosition, void* lpBuf, UINT nCount) {
  if (!IsOpen()) Fail(EBADF);
  BYTE* out = static_cast<BYTE*>(lpBuf);
  UINT nDone = 0;
  while (nDone < nCount) {
    int error = 0;
    const std::int64_t nRead = NativeReadAt(m_file, nPosition + nDone, out + nDone, nCount - nDone, &error);
    if (nRead < 0) Fail(error);
    if (nRead == 0) break;
    nDone += static_cast<UINT>(nRead);
  }
  return nDone;
}

void CRandomAccessFile::WriteAt(std::int64_t nPosition, const void* lpBuf, UINT nCount) {
  if (!IsOpen()) Fail(EBADF);
  const BYTE* in = static_cast<const BYTE*>(lpBuf);
  UINT nDone = 0;
  while (nDone < nCount) {
    int error = 0;
    const std::int64_t nWritten = NativeWriteAt(m_file, nPosition + nDone, in + nDone, nCount - nDone, &error);
    if (nWritten < 0) Fail(error);
    // Nothing stored and no error: the device has no room.
    if (nWritten == 0) Fail(ENOSPC);
    nDone += static_cast<UINT>(nWritten);
    m_nLength = std::max(m_nLength, nPosition + nDone);
  }
}

void CRandomAccessFile::Flush() {
  if (!IsOpen()) Fail(EBADF);
  if (const int error = NativeSync(m_file)) Fail(error);
}

void CRandomAccessFile::SetLength(std::int64_t nLength) {
  if (!IsOpen()) Fail(EBADF);
  if (const int error = NativeSetLength(m_file, nLength)) Fail(error);
  m_nLength = nLength;
}

void CRandomAccessFile::Close() {
  if (!IsOpen()) return;
  // A close that reports an error has still released the file.
  if (const int error = NativeClose(std::exchange(m_file, NO_NATIVE_FILE))) Fail(error);
}

void CRandomAccessFile::Fail(int osError) const {
  ThrowFileError(osError, m_fileName);
}
