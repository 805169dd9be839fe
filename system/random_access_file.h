#pragma once
// A byte file read and written at given positions, straight into the file
// itself: for files of which one part changes while the rest must stay, such
// as the data files of a game. Unlike CFile it never replaces the file, so the
// caller must only write where no reader looks until it is done, and make the
// bytes durable with Flush before anything points at them.
//
// Failures of an open file raise CFileException, naming the file, and leave it
// open, so that the caller can still undo an unfinished append with SetLength.

#include <cstdint>
#include <string>

#include "system/integer_types.h"
#include "system/native_file.h"

class CRandomAccessFile {
public:
  enum OpenMode { modeRead, modeReadWrite };

  CRandomAccessFile() = default;
  CRandomAccessFile(const CRandomAccessFile&) = delete;
  CRandomAccessFile& operator=(const CRandomAccessFile&) = delete;
  // Closes an open file without raising.
  ~CRandomAccessFile();

  // FALSE when the file cannot be opened in that mode: missing, no access, not
  // a regular file, or (modeReadWrite) read-only, even for root.
  BOOL Open(const char* lpszFileName, OpenMode mode);
  bool IsOpen() const { return m_file != NO_NATIVE_FILE; }
  const std::string& GetFileName() const { return m_fileName; }

  // The length when the file was opened, as changed by this object since.
  std::int64_t GetLength() const { return m_nLength; }
  // Reads up to nCount bytes at nPosition; fewer only at the end of the file.
  UINT ReadAt(std::int64_t nPosition, void* lpBuf, UINT nCount);
  // Stores every byte or raises; a short write counts as a full disk.
  void WriteAt(std::int64_t nPosition, const void* lpBuf, UINT nCount);
  // Makes every byte written so far durable.
  void Flush();
  // Cuts the file to, or extends it with zero bytes to, nLength bytes.
  void SetLength(std::int64_t nLength);
  // Raises CFileException; the file is closed either way.
  void Close();

private:
  [[noreturn]] void Fail(int osError) const;

  NativeFile m_file = NO_NATIVE_FILE;
  std::int64_t m_nLength = 0;
  std::string m_fileName;
};
