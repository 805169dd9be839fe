#pragma once
// The Windows calls through which the file layer opens, reads, writes, locks,
// flushes and replaces files, in one table: the seam at which the fault tests
// make any one of them fail.

#include <windows.h>

struct NativeCallTable {
  decltype(&CreateFileW) createFile = &CreateFileW;
  decltype(&ReadFile) readFile = &ReadFile;
  decltype(&WriteFile) writeFile = &WriteFile;
  decltype(&FlushFileBuffers) flushFileBuffers = &FlushFileBuffers;
  decltype(&SetFileInformationByHandle) setFileInformationByHandle = &SetFileInformationByHandle;
  decltype(&LockFileEx) lockFileEx = &LockFileEx;
  decltype(&CloseHandle) closeHandle = &CloseHandle;
  decltype(&MoveFileExW) moveFileEx = &MoveFileExW;
};

// The table in use; a test replaces entries and puts them back.
NativeCallTable& NativeCalls();
