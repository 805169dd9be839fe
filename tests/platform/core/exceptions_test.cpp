#include <gtest/gtest.h>

#include <cerrno>

#include "platform/core/exceptions.h"

namespace {

TEST(Exceptions, FileExceptionCarriesCauseErrorAndName) {
  try {
    AfxThrowFileException(CFileException::diskFull, ENOSPC, "picture.001");
    FAIL() << "nothing raised";
  } catch (const CException& error) {
    const auto* pFileError = dynamic_cast<const CFileException*>(&error);
    ASSERT_NE(pFileError, nullptr);
    EXPECT_EQ(pFileError->m_cause, CFileException::diskFull);
    EXPECT_EQ(pFileError->m_lOsError, ENOSPC);
    EXPECT_EQ(pFileError->m_strFileName, "picture.001");
    const std::string message = error.GetErrorMessage();
    EXPECT_NE(message.find("picture.001"), std::string::npos) << message;
    EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
  }
}

TEST(Exceptions, EveryCauseHasItsOwnMessage) {
  const CFileException::Cause causes[] = {CFileException::none,         CFileException::genericException,
                                          CFileException::fileNotFound, CFileException::accessDenied,
                                          CFileException::diskFull,     CFileException::endOfFile,
                                          CFileException::hardIO};
  std::vector<std::string> messages;
  for (auto cause : causes) {
    const std::string message = CFileException(cause, 0, "").GetErrorMessage();
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(std::count(messages.begin(), messages.end(), message), 0) << message;
    messages.push_back(message);
  }
}

TEST(Exceptions, MemoryExceptionIsACException) {
  EXPECT_THROW(AfxThrowMemoryException(), CMemoryException);
  try {
    AfxThrowMemoryException();
  } catch (const CException& error) {
    EXPECT_EQ(error.GetErrorMessage(), "Out of memory.");
  }
}

}  // namespace
