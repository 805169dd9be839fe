#include "platform/core/file_exception.h"

#include <cstring>
#include <utility>

namespace {

const char* DescribeCause(CFileException::Cause cause) {
  switch (cause) {
    case CFileException::none:
      return "No error occurred";
    case CFileException::fileNotFound:
      return "The file could not be found";
    case CFileException::accessDenied:
      return "Access to the file was denied";
    case CFileException::diskFull:
      return "There is no room left to write the file";
    case CFileException::endOfFile:
      return "The end of the file was reached unexpectedly";
    case CFileException::hardIO:
      return "A hardware input/output error occurred on the file";
    case CFileException::genericException:
      break;
  }
  return "An unexpected error occurred on the file";
}

}  // namespace

CFileException::CFileException(Cause cause, int osError, std::string fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}

std::string CFileException::GetErrorMessage() const {
  std::string message = DescribeCause(m_cause);
  if (!m_strFileName.empty()) message += ": " + m_strFileName;
  if (m_lOsError != 0) message += std::string(" (") + std::strerror(m_lOsError) + ")";
  return message + ".";
}

void AfxThrowFileException(CFileException::Cause cause, int osError, const std::string& fileName) {
  throw CFileException(cause, osError, fileName);
}
