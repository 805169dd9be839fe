// File errors: each cause worded on its own, the system's errno named and
// worded, and the cause a bare errno gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "system/file_exception.h"

namespace {

TEST(CFileException, CarriesCauseErrorAndNameAndSaysAllThree) {
  try {
    AfxThrowFileException(CFileException::diskFull, ENOSPC, "picture.001");
    FAIL() << "nothing raised";
  } catch (const CException& error) {
    const auto* pFileError = dynamic_cast<const CFileException*>(&error);
    ASSERT_NE(pFileError, nullptr);
    EXPECT_EQ(pFileError->m_cause, CFileException::diskFull);
    EXPECT_EQ(pFileError->m_lOsError, ENOSPC);
    EXPECT_EQ(pFileError->m_strFileName, "picture.001");
    EXPECT_EQ(error.GetErrorMessage(),
              "There is no room left to write the file: picture.001 (No space left on device).");
  }
  EXPECT_EQ(CFileException().GetErrorMessage(), "No error occurred.");
}

TEST(CFileException, TheReasonNamesTheCauseAndWhereItSaysLittleTheSystemsWords) {
  struct Case {
    CFileException::Cause cause;
    int osError;
    const char* reason;
  };
  using E = CFileException;
  const Case cases[] = {
      {E::fileNotFound, ENOENT, "the file does not exist"},
      {E::badPath, ENAMETOOLONG, "the path is too long"},
      {E::badPath, ELOOP, "the path has too many symbolic links"},
      {E::badPath, ENOTDIR, "a part of the path is not a folder"},
      {E::badPath, ENOENT, "its folder does not exist"},
      {E::notAFile, EISDIR, "it is a folder"},
      {E::notAFile, 0, "it is not a regular file"},
      {E::accessDenied, EACCES, "access to the file was denied"},
      {E::accessDenied, EROFS, "the file system is read-only"},
      {E::readOnly, EACCES, "the file is read-only"},
      {E::folderNotWritable, EACCES, "its folder is not writable"},
      {E::sharingViolation, EWOULDBLOCK, "another program has the file open"},
      {E::tooLarge, EFBIG, "the file is too large"},
      {E::diskFull, ENOSPC, "there is no room left to write the file"},
      {E::hardIO, EIO, "a hardware input/output error occurred on the file"},
      {E::genericException, 0, "an unexpected error occurred on the file"},
      {E::genericException, ETXTBSY, "an unexpected error occurred on the file (Text file busy)"},
  };
  std::vector<std::string> reasons;
  for (const Case& test : cases) {
    const CFileException error(test.cause, test.osError, "/games/picture.001");
    EXPECT_EQ(error.GetReason(), test.reason) << test.cause << " " << test.osError;
    EXPECT_EQ(std::count(reasons.begin(), reasons.end(), error.GetReason()), 0) << test.reason;
    reasons.push_back(error.GetReason());
  }
  EXPECT_EQ(CFileException(E::badPath, ENAMETOOLONG, "x").GetErrorMessage(), "The path is too long: x (File name too long).");
  EXPECT_EQ(CFileException(E::notAFile, 0, "fifo").GetErrorMessage(), "It is not a regular file: fifo.");
}

TEST(CauseFromErrno, GivesTheCauseOfABareSystemError) {
  struct Case {
    int osError;
    CFileException::Cause expected;
  };
  using E = CFileException;
  const Case cases[] = {
      {ENOENT, E::fileNotFound},   {ENAMETOOLONG, E::badPath}, {ELOOP, E::badPath},
      {ENOTDIR, E::badPath},       {EISDIR, E::notAFile},      {EACCES, E::accessDenied},
      {EPERM, E::accessDenied},    {EROFS, E::accessDenied},   {EWOULDBLOCK, E::sharingViolation},
      {ENOSPC, E::diskFull},       {EDQUOT, E::diskFull},      {EFBIG, E::diskFull},
      {EIO, E::hardIO},            {EINVAL, E::genericException}, {0, E::genericException},
  };
  for (const Case& test : cases) EXPECT_EQ(CauseFromErrno(test.osError), test.expected) << test.osError;
}

}  // namespace
