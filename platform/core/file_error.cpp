#include "platform/core/file_error.h"

#include <cerrno>

CFileException::Cause FileCauseFromErrno(int osError) {
  switch (osError) {
    case ENOENT:
      return CFileException::fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return CFileException::accessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return CFileException::diskFull;
    case EIO:
      return CFileException::hardIO;
    default:
      return CFileException::genericException;
  }
}

void ThrowFileError(int osError, const std::string& fileName) {
  AfxThrowFileException(FileCauseFromErrno(osError), osError, fileName);
}
