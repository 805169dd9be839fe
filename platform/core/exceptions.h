#pragma once
// Errors raised by the file and memory layers. They are thrown by value and
// caught by reference; the message dispatch reports any that leaves a handler.

#include <string>

class CException {
public:
  virtual ~CException() = default;
  // The text shown to the user when the error reaches the dispatch.
  virtual std::string GetErrorMessage() const = 0;
};

class CFileException : public CException {
public:
  enum Cause { none, genericException, fileNotFound, accessDenied, diskFull, endOfFile, hardIO };

  CFileException(Cause cause, int osError, std::string fileName);
  std::string GetErrorMessage() const override;

  Cause m_cause;
  int m_lOsError;  // errno of the failed call, 0 when there is none
  std::string m_strFileName;
};

class CMemoryException : public CException {
public:
  std::string GetErrorMessage() const override;
};

[[noreturn]] void AfxThrowFileException(CFileException::Cause cause, int osError, const std::string& fileName);
[[noreturn]] void AfxThrowMemoryException();
