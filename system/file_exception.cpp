#include "system/file_exception.h"

#include <cctype>
#include <cerrno>
#include <utility>

#include "system/line_text.h"
#include "system/native_file.h"

namespace {

const char* DescribeBadPath(int osError) {
  switch (osError) {
    case ENAMETOOLONG:
      return "the path is too long";
    case ELOOP:
      return "the path has too many symbolic links";
    case ENOTDIR:
      return "a part of the path is not a folder";
    default:
      return "its folder does not exist";
  }
}

const char* DescribeCause(CFileException::Cause cause, int osError) {
  switch (cause) {
    case CFileException::none:
      return "no error occurred";
    case CFileException::fileNotFound:
      return "the file does not exist";
    case CFileException::badPath:
      return DescribeBadPath(osError);
    case CFileException::notAFile:
      return osError == EISDIR ? "it is a folder" : "it is not a regular file";
    case CFileException::accessDenied:
      return osError == EROFS ? "the file system is read-only" : "access to the file was denied";
    case CFileException::readOnly:
      return "the file is read-only";
    case CFileException::folderNotWritable:
      return "its folder is not writable";
    case CFileException::sharingViolation:
      return "another program has the file open";
    case CFileException::tooLarge:
      return "the file is too large";
    case CFileException::diskFull:
      return "there is no room left to write the file";
    case CFileException::hardIO:
      return "a hardware input/output error occurred on the file";
    case CFileException::genericException:
      break;
  }
  return "an unexpected error occurred on the file";
}

}  // namespace

CFileException::CFileException(Cause cause, int osError, std::string fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}

std::string CFileException::GetErrorMessage() const {
  std::string message = DescribeCause(m_cause, m_lOsError);
  message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
  if (!m_strFileName.empty()) message += ": " + EscapeControlCharacters(m_strFileName);
  if (m_lOsError != 0) message += " (" + NativeErrorText(m_lOsError) + ")";
  return message + ".";
}

std::string CFileException::GetReason() const {
  std::string reason = DescribeCause(m_cause, m_lOsError);
  if (m_cause == genericException && m_lOsError != 0) reason += " (" + NativeErrorText(m_lOsError) + ")";
  return reason;
}

CFileException::Cause CauseFromErrno(int osError) {
  switch (osError) {
    case ENOENT:
      return CFileException::fileNotFound;
    case ENAMETOOLONG:
    case ELOOP:
    case ENOTDIR:
      return CFileException::badPath;
    case EISDIR:
      return CFileException::notAFile;
    case EACCES:
    case EPERM:
    case EROFS:
      return CFileException::accessDenied;
    case EWOULDBLOCK:
      return CFileException::sharingViolation;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return CFileException::diskFull;
    case EIO:
      return CFileException::hardIO;
    default:
      return CFileException::genericException;
  }
}

void AfxThrowFileException(CFileException::Cause cause, int osError, const std::string& fileName) {
  throw CFileException(cause, osError, fileName);
}

void ThrowFileError(int osError, const std::string& fileName) {
  AfxThrowFileException(CauseFromErrno(osError), osError, fileName);
}
