#include "system/memory_exception.h"

#include <gtest/gtest.h>

namespace {

TEST(CMemoryException, IsACExceptionThatSaysMemoryRanOut) {
  EXPECT_THROW(AfxThrowMemoryException(), CMemoryException);
  try {
    AfxThrowMemoryException();
  } catch (const CException& error) {
    EXPECT_EQ(error.GetErrorMessage(), "Out of memory.");
  }
}

}  // namespace
