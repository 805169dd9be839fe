// The system calls of the byte file fail on demand through the kit's seam:
// the n-th read, write, fsync, close or rename of a test fails. The
// file replacement and the PNG writer built on it are tested here too.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "model/pic_command_list.h"
#include "system/byte_file.h"
#include "system/exceptions.h"
#include "system/file_replacement.h"
#include "system/indexed_png.h"
#include "tests/support/temp_folder.h"
#include "tests/support/indexed_png_reader.h"
#include "tests/support/syscall_faults.h"

namespace {

// The n-th call of a kind from now on fails, or (short) stores half its bytes.
class CInjectedFault {
public:
  CInjectedFault(SysCall call, int nPassing, int error, bool bShort = false)
      : m_armed(SysCallFaults{call, nPassing, error, bShort, std::nullopt, SysCallFaults::NEVER}) {}

private:
  CArmedSysCallFaults m_armed;
};

}  // namespace

namespace {

constexpr UINT READ_EXCLUSIVE = CFile::modeRead | CFile::shareExclusive;
constexpr UINT REPLACE_EXCLUSIVE = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;

Bytes PictureBytes(std::size_t nSize) {
  Bytes bytes(nSize);
  for (std::size_t i = 0; i < nSize; ++i) bytes[i] = static_cast<std::uint8_t>(i % 5 == 0 ? 0xF8 : i % 0xF0);
  return bytes;
}

// Whether nobody holds the file any more: an exclusive open succeeds again.
bool IsReleased(const std::string& path) {
  CFile file;
  return file.Open(path.c_str(), READ_EXCLUSIVE) != FALSE;
}

class ByteFileFaultTest : public ::testing::Test {
protected:
  CTempFolder m_folder;
};

TEST_F(ByteFileFaultTest, FailedWriteStepsKeepTheOldFileAndRemoveTheNewOne) {
  const Bytes old = {0xF0, 0x01, 0xFF};
  const Bytes bytes = PictureBytes(200000);
  const struct {
    const char* name;
    SysCall call;
    int nPassing;
    int error;
    bool bShort;
    CFileException::Cause cause;
  } cases[] = {
      {"first write", SysCall::write, 0, ENOSPC, false, CFileException::diskFull},
      {"third write", SysCall::write, 2, EIO, false, CFileException::hardIO},
      {"short write", SysCall::write, 1, 0, true, CFileException::diskFull},
      {"fsync", SysCall::fsync, 0, EIO, false, CFileException::hardIO},
      {"close", SysCall::close, 0, EDQUOT, false, CFileException::diskFull},
      {"rename", SysCall::rename, 0, EACCES, false, CFileException::accessDenied},
  };
  for (const auto& c : cases) {
    const std::string path = m_folder.Write("picture", old);
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), REPLACE_EXCLUSIVE)) << c.name;
    CInjectedFault fault(c.call, c.nPassing, c.error, c.bShort);
    try {
      file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
      file.Close();
      ADD_FAILURE() << c.name << ": nothing raised";
    } catch (const CFileException& error) {
      EXPECT_EQ(error.m_cause, c.cause) << c.name;
      EXPECT_EQ(error.m_strFileName, path) << c.name;
    }
    EXPECT_EQ(ReadFileBytes(path), old) << c.name;
    EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"picture"}) << c.name;
    EXPECT_TRUE(IsReleased(path)) << c.name;
  }
}

TEST_F(ByteFileFaultTest, FailedReadRaisesAndClosesTheFile) {
  const std::string path = m_folder.Write("picture", PictureBytes(200000));
  for (int nPassing : {0, 1, 2}) {
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), READ_EXCLUSIVE));
    CInjectedFault fault(SysCall::read, nPassing, EIO);
    Bytes chunk(4096);
    try {
      while (file.Read(chunk.data(), static_cast<UINT>(chunk.size())) != 0) {
      }
      ADD_FAILURE() << "nothing raised after " << nPassing;
    } catch (const CFileException& error) {
      EXPECT_EQ(error.m_cause, CFileException::hardIO);
      EXPECT_EQ(error.m_lOsError, EIO);
    }
    EXPECT_TRUE(IsReleased(path)) << nPassing;
  }
}

TEST_F(ByteFileFaultTest, FailedCloseAfterReadingRaises) {
  const std::string path = m_folder.Write("picture", {0xF0});
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), READ_EXCLUSIVE));
  CInjectedFault fault(SysCall::close, 0, EIO);
  EXPECT_THROW(file.Close(), CFileException);
  EXPECT_TRUE(IsReleased(path));
}

// The second buffer of the file cannot be read: the list keeps what the first
// one framed, well formed, and the file is free again.
TEST_F(ByteFileFaultTest, LoadStoppedByAReadErrorKeepsTheCommandsFramedSoFar) {
  const Bytes bytes = PictureBytes(200000);
  const std::string path = m_folder.Write("picture", bytes);
  CPicCommandList list;
  {
    CInjectedFault fault(SysCall::read, 1, EIO);
    EXPECT_THROW(list.LoadFromFile(path), CFileException);
  }
  EXPECT_GT(list.GetCommandCount(), 0);
  const CPicCommand* pLast = list.GetCommandAt(list.GetCommandCount() - 1);
  EXPECT_EQ(pLast->GetOffset() + 1 + pLast->GetArgumentCount(), list.GetByteSize());
  EXPECT_LE(list.GetByteSize(), 65536);
  EXPECT_TRUE(IsReleased(path));
}

TEST_F(ByteFileFaultTest, SaveStoppedByAWriteErrorKeepsTheOldPicture) {
  const Bytes old = {0xF0, 0x01, 0xFF};
  const std::string path = m_folder.Write("picture", old);
  CPicCommandList list;
  ASSERT_TRUE(list.LoadFromFile(m_folder.Write("source", PictureBytes(200000))));
  {
    CInjectedFault fault(SysCall::write, 1, ENOSPC);
    EXPECT_THROW(list.SaveToFile(path), CFileException);
  }
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"picture", "source"}));
}

TEST_F(ByteFileFaultTest, PngThatCannotBeStoredLeavesTheOldImageAndNoNewFile) {
  const Bytes old = {'o', 'l', 'd'};
  IndexedImage image{160, 168, std::vector<std::uint8_t>(160 * 168)};
  for (std::size_t i = 0; i < image.indices.size(); ++i) image.indices[i] = static_cast<std::uint8_t>(i * 31 % 16);
  const std::vector<std::uint32_t> palette(16, 0x808080);
  const struct {
    const char* name;
    SysCall call;
    int error;
    const char* reasonPart;
  } cases[] = {
      {"write", SysCall::write, ENOSPC, "No space left on device"},
      {"fsync", SysCall::fsync, EIO, "Input/output error"},
      {"rename", SysCall::rename, EACCES, "Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = m_folder.Write("image.png", old);
    std::string error;
    {
      CInjectedFault fault(c.call, 0, c.error);
      EXPECT_FALSE(WriteIndexedPng(path, image, palette, &error));
    }
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(path), old);
    EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"image.png"});
  }
}

// A replacement of two small files failing at each step in turn. Each file's
// bytes reach the disk as it takes its place (write, fsync, rename, fsync of
// the folder), so a failure before the first rename leaves both files as
// they were, and a later one leaves the first replaced, whole; a failure of
// the second file says that the first is already replaced. No new file is
// left behind either way.
TEST_F(ByteFileFaultTest, ReplacementFailingAtEachStepKeepsOrNamesEveryFile) {
  const Bytes oldFirst = {'o', 'l', 'd'}, oldSecond = {'k', 'e', 'e', 'p'}, bytes = {1, 2, 3};
  const struct {
    const char* step;
    SysCall call;
    int nPassing;
    bool bFirstReplaced;
    bool bSaysFirstReplaced;
  } cases[] = {
      {"the first file's write", SysCall::write, 0, false, false},
      {"the first file's fsync", SysCall::fsync, 0, false, false},
      {"the first rename", SysCall::rename, 0, false, false},
      {"the fsync of the folder after the first rename", SysCall::fsync, 1, true, false},
      {"the second file's write", SysCall::write, 1, true, true},
      {"the second file's fsync", SysCall::fsync, 2, true, true},
      {"the second rename", SysCall::rename, 1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const std::string first = m_folder.Write("first", oldFirst);
    const std::string second = m_folder.Write("second", oldSecond);
    const FileContents files[] = {{first, bytes}, {second, bytes}};
    std::string error;
    {
      CInjectedFault fault(c.call, c.nPassing, EIO);
      EXPECT_FALSE(ReplaceFiles(files, &error));
    }
    EXPECT_EQ(error.find("; already replaced: " + first) != std::string::npos, c.bSaysFirstReplaced) << error;
    EXPECT_EQ(ReadFileBytes(first), c.bFirstReplaced ? bytes : oldFirst);
    EXPECT_EQ(ReadFileBytes(second), oldSecond);
    EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"first", "second"}));
  }
}

}  // namespace
