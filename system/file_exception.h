#pragma once
// A file could not be opened, read or written: the cause, the error number of
// the system call that failed and the file's name.

#include <string>

#include "system/exception.h"

class CFileException : public CException {
public:
  enum Cause {
    none,
    genericException,
    fileNotFound,
    badPath,            // the path is too long, loops, or a folder on it is missing or no folder
    notAFile,           // a folder, a device or a pipe
    accessDenied,       // no permission, or a read-only file system
    readOnly,           // the file itself may not be written
    folderNotWritable,  // the new file cannot be made beside the old one
    sharingViolation,   // another program holds the file
    tooLarge,
    diskFull,
    hardIO,
  };

  CFileException() = default;
  CFileException(Cause cause, int osError, std::string fileName);
  // The reason, the file and the system's own words: "The path is too long:
  // NAME (File name too long)."
  std::string GetErrorMessage() const override;
  // The reason alone, as it follows "cannot write NAME: ", for example "the
  // path is too long"; the system's words follow only where the cause says no
  // more than they do.
  std::string GetReason() const;

  Cause m_cause = none;
  int m_lOsError = 0;  // errno of the failed call, 0 when there is none
  std::string m_strFileName;
};

// The cause of a failed call's errno where nothing else is known of the call.
CFileException::Cause CauseFromErrno(int osError);

[[noreturn]] void AfxThrowFileException(CFileException::Cause cause, int osError, const std::string& fileName);
// Raises the CFileException that a failed call's errno on fileName stands for.
[[noreturn]] void ThrowFileError(int osError, const std::string& fileName);
