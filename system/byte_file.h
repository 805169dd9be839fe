#pragma once
// A byte file on the local file system, read or written sequentially through a
// buffer. A file opened with modeCreate is written to a new file beside the
// target and only replaces the target when Close succeeds, so a failed or
// abandoned write leaves the old file whole. The new file is locked while it
// is written, and each replacement removes the new files of earlier
// replacements of the same target that nobody holds: a killed save's leftovers.

#include "system/integer_types.h"

class CFileException;
struct NativeStatus;

class CFile {
public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    shareExclusive = 0x0010,
    modeCreate = 0x1000,
  };

  CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  // Closes an open file without raising; an unfinished write is abandoned.
  virtual ~CFile();

  // modeRead opens an existing file; modeCreate|modeWrite starts its
  // replacement (or a new file). Gives FALSE when the file cannot be opened:
  // missing, no access, read-only, not a regular file, too large, held by
  // another process (shareExclusive: readers share a file with one another,
  // a writer holds it alone), or another combination of flags.
  BOOL Open(const char* lpszFileName, UINT nOpenFlags);
  // The same; when the open fails, *pError (if given) says why: the cause,
  // errno of the call that failed (0 for a refusal of CFile's own) and the name.
  BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError);
  // Gives the number of bytes read, 0 at the end of the file; raises CFileException.
  UINT Read(void* lpBuf, UINT nCount);
  // Raises CFileException when not every byte could be stored.
  void Write(const void* lpBuf, UINT nCount);
  // Raises CFileException; the file is closed either way.
  void Close();

private:
  struct State;
  bool OpenForReading(State& state, bool exclusive);
  static bool IsReadableFile(State& state);
  bool OpenForReplacing(State& state, bool exclusive);
  // Opens the file being replaced, which status describes, to hold it (and
  // with exclusive, lock it) while the new file is written.
  static bool OpenTarget(State& state, bool exclusive, NativeStatus& status);
  bool RefillBuffer();
  void FlushBuffer();
  void CommitReplacement();
  [[noreturn]] void FailAndClose(int osError);
  static void DiscardState(State* state);

  State* m_pState;
};
