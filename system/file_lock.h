#pragma once
// An exclusive lock that Quorvel's processes take on a lock file of their
// own, to keep a second save of the same thing out until the first has put
// its new files in place and flushed them.
//
// The lock lies on a file that no save replaces: a lock on a file that a save
// replaces by rename would be lost to a process that opened the old file just
// before the rename, and on Windows a file held open cannot be renamed over at
// all. The lock file is created when missing and never deleted; should
// another program delete or replace it all the same, the lock taken is
// checked against the file the path names now, and taken again when they differ.

#include <string>

#include "system/native_file.h"

class CFileException;

class CFileLock {
public:
  enum class Attempt { taken, busy, failed };

  CFileLock() = default;
  CFileLock(const CFileLock&) = delete;
  CFileLock& operator=(const CFileLock&) = delete;
  // Releases a lock still held.
  ~CFileLock();

  // Opens the lock file at path, creating it when missing, and tries once
  // to lock it without waiting: busy while another holds it; failed, with
  // *pError (if given) saying why, when it cannot be opened or locked.
  Attempt TryLock(const std::string& path, CFileException* pError = nullptr);
  bool IsHeld() const { return m_file != NO_NATIVE_FILE; }
  void Unlock();

private:
  NativeFile m_file = NO_NATIVE_FILE;
};
