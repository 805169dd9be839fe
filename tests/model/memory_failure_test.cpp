// Replaces the global allocation functions of this test program so that the
// n-th allocation after arming fails, as exhausted memory would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "model/pic_command_list.h"
#include "platform/exceptions.h"
#include "tests/model/model_test_support.h"

namespace {

long g_nAllocationsLeft = -1;  // -1: never fail

void* AllocateOrFail(std::size_t nSize) {
  if (g_nAllocationsLeft == 0) throw std::bad_alloc();
  if (g_nAllocationsLeft > 0) --g_nAllocationsLeft;
  if (void* p = std::malloc(nSize == 0 ? 1 : nSize)) return p;
  throw std::bad_alloc();
}

class CFailingAllocation {
public:
  explicit CFailingAllocation(long nAllowed) { g_nAllocationsLeft = nAllowed; }
  ~CFailingAllocation() { g_nAllocationsLeft = -1; }
  CFailingAllocation(const CFailingAllocation&) = delete;
  CFailingAllocation& operator=(const CFailingAllocation&) = delete;
};

}  // namespace

void* operator new(std::size_t nSize) {
  return AllocateOrFail(nSize);
}
void* operator new[](std::size_t nSize) {
  return AllocateOrFail(nSize);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

Bytes MixedPicture() {
  Bytes bytes = {0xF0, 0x04};
  for (int i = 0; i < 40; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(0xF4 + i % 5));
    for (int n = 0; n < 2 + (i * 7) % 40; ++n) bytes.push_back(static_cast<std::uint8_t>(10 + n % 3));
  }
  bytes.push_back(0xFF);
  return bytes;
}

// Every allocation of a load fails in turn: the load raises CMemoryException
// and keeps a well-formed beginning of the picture.
TEST(MemoryFailure, LoadKeepsTheCommandsFramedSoFar) {
  CTempFolder folder;
  const Bytes bytes = MixedPicture();
  const std::string path = folder.Write("picture.001", bytes);
  CPicCommandList list;
  bool bLoaded = false;
  for (long nAllowed = 0; !bLoaded; ++nAllowed) {
    ASSERT_LT(nAllowed, 10000);
    std::string argument = path;  // the caller's copy is not the model's allocation
    try {
      CFailingAllocation failing(nAllowed);
      bLoaded = list.LoadFromFile(std::move(argument));
    } catch (const CMemoryException&) {
      // expected until enough allocations succeed
    }
    ASSERT_EQ(DescribeBrokenInvariant(list), "") << nAllowed;
    const Bytes stream = StreamOf(list);
    ASSERT_LE(stream.size(), bytes.size());
    ASSERT_TRUE(std::equal(stream.begin(), stream.end(), bytes.begin())) << nAllowed;
  }
  EXPECT_EQ(StreamOf(list), bytes);
}

// A copy that cannot be made leaves the list exactly as it was; a long
// command needs two allocations, a short one a single one.
TEST(MemoryFailure, FailedCopyLeavesTheListUnchanged) {
  CTempFolder folder;
  const Bytes bytes = MixedPicture();
  CPicCommandList list;
  int nRaised = 0;
  for (std::int32_t nSource = 1; nSource <= 40; ++nSource) {
    for (long nAllowed : {0L, 1L, 2L}) {
      ASSERT_TRUE(LoadBytes(list, folder, bytes));
      const auto before = ViewCommands(list);
      try {
        CFailingAllocation failing(nAllowed);
        list.RepeatCommand(nSource, nSource + 1, 0, 0, 0, 159, 0, 167);
      } catch (const CMemoryException&) {
        ++nRaised;
        EXPECT_EQ(ViewCommands(list), before) << nSource << " with " << nAllowed;
      }
      EXPECT_EQ(DescribeBrokenInvariant(list), "");
    }
  }
  EXPECT_GT(nRaised, 20);
}

// Short copies share storage the list already holds; once that is full, the
// next copy needs memory of its own and must fail cleanly.
TEST(MemoryFailure, CopyThatNeedsNewStorageLeavesTheListUnchanged) {
  CTempFolder folder;
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, folder, {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF}));
  bool bRaised = false;
  for (std::int32_t nSource = 1; nSource < 100000 && !bRaised; ++nSource) {
    const auto before = ViewCommands(list);
    try {
      CFailingAllocation failing(0);
      ASSERT_TRUE(list.RepeatCommand(nSource, nSource + 1, 0, 0, 0, 159, 0, 167));
    } catch (const CMemoryException&) {
      bRaised = true;
      EXPECT_EQ(ViewCommands(list), before) << nSource;
    }
  }
  EXPECT_TRUE(bRaised);
  EXPECT_EQ(DescribeBrokenInvariant(list), "");
  EXPECT_TRUE(list.RepeatCommand(1, 2, 0, 0, 0, 159, 0, 167));
}

TEST(MemoryFailure, ExhaustedMemoryDuringAddArgumentRaises) {
  CPicCommand command;
  for (int i = 0; i < 15; ++i) command.AddArgument(1);
  CFailingAllocation failing(0);
  EXPECT_THROW(command.AddArgument(2), CMemoryException);
  EXPECT_EQ(command.GetArgumentCount(), 15);
}

}  // namespace
