#pragma once
// What a failed system call on a file means for the file layer's callers.

#include <string>

#include "platform/core/exceptions.h"

// The cause that an errno value stands for: a missing file, no access, a full
// disk, a hardware fault, or anything else.
CFileException::Cause FileCauseFromErrno(int osError);

// Raises the CFileException that osError on fileName stands for.
[[noreturn]] void ThrowFileError(int osError, const std::string& fileName);
