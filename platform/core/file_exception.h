#pragma once
// A file could not be read or written: the cause, the system's error number
// and the file's name.

#include <string>

#include "platform/core/exception.h"

class CFileException : public CException {
public:
  enum Cause { none, genericException, fileNotFound, accessDenied, diskFull, endOfFile, hardIO };

  CFileException(Cause cause, int osError, std::string fileName);
  std::string GetErrorMessage() const override;

  Cause m_cause;
  int m_lOsError;  // errno of the failed call, 0 when there is none
  std::string m_strFileName;
};

[[noreturn]] void AfxThrowFileException(CFileException::Cause cause, int osError, const std::string& fileName);
