#pragma once
// The Windows calls through which the file layer opens, reads, writes, locks,
// flushes, replaces, removes and looks at files, in one table: the seam at
// which the fault tests make any one of them fail.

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
  decltype(&DeleteFileW) deleteFile = &DeleteFileW;
  decltype(&GetFileInformationByHandle) getFileInformationByHandle = &GetFileInformationByHandle;
};

// The table in use; a test replaces entries and puts them back.
NativeCallTable& NativeCalls();
