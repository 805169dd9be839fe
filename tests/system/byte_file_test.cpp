#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>

#include "system/byte_file.h"
#include "system/exceptions.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr UINT READ_EXCLUSIVE = CFile::modeRead | CFile::shareExclusive;
constexpr UINT REPLACE_EXCLUSIVE = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;

Bytes CountingBytes(std::size_t nSize) {
  Bytes bytes(nSize);
  for (std::size_t i = 0; i < nSize; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + i / 256);
  return bytes;
}

Bytes ReadWhole(CFile& file, UINT nChunk) {
  Bytes bytes;
  Bytes chunk(nChunk);
  for (UINT nRead; (nRead = file.Read(chunk.data(), nChunk)) != 0;) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + nRead);
  }
  return bytes;
}

class ByteFileTest : public ::testing::Test {
protected:
  CTempFolder m_folder;
};

// Chunk sizes below, at and beyond the internal buffer of 64 KiB.
TEST_F(ByteFileTest, ReadsEveryByteInAnyChunkSize) {
  const Bytes bytes = CountingBytes(200000);
  const std::string path = m_folder.Write("data", bytes);
  for (UINT nChunk : {1u, 7u, 4096u, 65536u, 65537u, 300000u}) {
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), READ_EXCLUSIVE));
    EXPECT_EQ(ReadWhole(file, nChunk), bytes) << nChunk;
    BYTE byte;
    EXPECT_EQ(file.Read(&byte, 1), 0u);  // and again at the end
    file.Close();
  }
}

TEST_F(ByteFileTest, EmptyFileReadsNothing) {
  const std::string path = m_folder.Write("empty", {});
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
  BYTE byte;
  EXPECT_EQ(file.Read(&byte, 1), 0u);
  file.Close();
}

TEST_F(ByteFileTest, WritesInAnyChunkSize) {
  const Bytes bytes = CountingBytes(150000);
  for (std::size_t nChunk : {std::size_t{1}, std::size_t{1000}, std::size_t{65536}, bytes.size()}) {
    const std::string path = m_folder.PathOf("out");
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), REPLACE_EXCLUSIVE));
    for (std::size_t at = 0; at < bytes.size(); at += nChunk) {
      file.Write(bytes.data() + at, static_cast<UINT>(std::min(nChunk, bytes.size() - at)));
    }
    file.Close();
    EXPECT_EQ(ReadFileBytes(path), bytes) << nChunk;
  }
}

TEST_F(ByteFileTest, OldFileStaysUntilCloseCommits) {
  const std::string path = m_folder.Write("picture", {1, 2, 3});
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), REPLACE_EXCLUSIVE));
  const Bytes bytes = CountingBytes(100000);
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  EXPECT_EQ(ReadFileBytes(path), (Bytes{1, 2, 3}));
  file.Close();
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"picture"});
  file.Close();  // closing a closed file does nothing
}

TEST_F(ByteFileTest, AbandonedWriteLeavesTheOldFileAndNoOther) {
  const std::string path = m_folder.Write("picture", {1, 2, 3});
  {
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), REPLACE_EXCLUSIVE));
    const Bytes bytes = CountingBytes(100000);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  EXPECT_EQ(ReadFileBytes(path), (Bytes{1, 2, 3}));
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"picture"});
  {
    CFile file;
    ASSERT_TRUE(file.Open(m_folder.PathOf("new").c_str(), REPLACE_EXCLUSIVE));
  }
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"picture"});
}

// The process dies between writing and committing: the old file is whole and
// the picture's path holds nothing else. Only the unfinished new file remains.
TEST_F(ByteFileTest, KilledWriterLeavesTheOldFileWhole) {
  const std::string path = m_folder.Write("picture", {1, 2, 3});
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CFile file;
    if (!file.Open(path.c_str(), REPLACE_EXCLUSIVE)) _exit(1);
    const Bytes bytes = CountingBytes(300000);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFileBytes(path), (Bytes{1, 2, 3}));
  EXPECT_TRUE(CFile().Open(path.c_str(), READ_EXCLUSIVE));  // the dead writer's lock is gone
}

// Each refusal says why, with the errno of the call that failed.
TEST_F(ByteFileTest, RefusesWhatCannotBeOpenedAndSaysWhy) {
  using E = CFileException;
  const std::string path = m_folder.Write("data", {1});
  const std::string readOnly = m_folder.Write("read-only", {1});
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  const std::string fifo = m_folder.PathOf("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string tooLong = m_folder.PathOf(std::string(300, 'n'));
  const struct {
    const char* name;
    std::string path;
    UINT flags;
    CFileException::Cause cause;
    int osError;
  } cases[] = {
      {"missing", m_folder.PathOf("missing"), CFile::modeRead, E::fileNotFound, ENOENT},
      {"folder", m_folder.GetPath().string(), CFile::modeRead, E::notAFile, EISDIR},
      {"fifo", fifo, CFile::modeRead, E::notAFile, 0},
      {"endless device", "/dev/zero", CFile::modeRead, E::notAFile, 0},
      {"name too long", tooLong, CFile::modeRead, E::badPath, ENAMETOOLONG},
      {"through a file", path + "/inner", CFile::modeRead, E::badPath, ENOTDIR},
      {"folder for writing", m_folder.GetPath().string(), REPLACE_EXCLUSIVE, E::notAFile, EISDIR},
      {"fifo for writing", fifo, REPLACE_EXCLUSIVE, E::notAFile, 0},
      {"device for writing", "/dev/null", REPLACE_EXCLUSIVE, E::notAFile, 0},
      {"read-only for writing", readOnly, REPLACE_EXCLUSIVE, E::readOnly, EACCES},
      {"missing folder for writing", m_folder.PathOf("missing/new"), REPLACE_EXCLUSIVE, E::badPath, ENOENT},
      {"through a file for writing", path + "/new", REPLACE_EXCLUSIVE, E::badPath, ENOTDIR},
      {"name too long for writing", tooLong, REPLACE_EXCLUSIVE, E::badPath, ENAMETOOLONG},
      {"write without create", path, CFile::modeWrite, E::genericException, EINVAL},
      {"create without write", path, CFile::modeCreate, E::genericException, EINVAL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CFile file;
    EXPECT_FALSE(file.Open(c.path.c_str(), c.flags));
    CFileException error;
    EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error));
    EXPECT_EQ(error.m_cause, c.cause);
    EXPECT_EQ(error.m_lOsError, c.osError);
    EXPECT_EQ(error.m_strFileName, c.path);
  }
  CFile file;
  CFileException error;
  EXPECT_FALSE(file.Open(nullptr, CFile::modeRead, &error));
  EXPECT_EQ(error.m_cause, E::badPath);
  EXPECT_EQ(ReadFileBytes(path), Bytes{1});
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"data", "fifo", "read-only"}));
}

TEST_F(ByteFileTest, AFileThatAWriterHoldsIsRefusedAsInUse) {
  const std::string path = m_folder.Write("data", {1, 2});
  CFile writer;
  ASSERT_TRUE(writer.Open(path.c_str(), REPLACE_EXCLUSIVE));
  for (const UINT flags : {READ_EXCLUSIVE, REPLACE_EXCLUSIVE}) {
    CFile other;
    CFileException error;
    EXPECT_FALSE(other.Open(path.c_str(), flags, &error)) << flags;
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation) << flags;
    EXPECT_EQ(error.m_lOsError, EWOULDBLOCK) << flags;
  }
}

TEST_F(ByteFileTest, ReadOnlyFileCannotBeReplaced) {
  const std::string path = m_folder.Write("data", {1, 2});
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  CFile file;
  EXPECT_FALSE(file.Open(path.c_str(), REPLACE_EXCLUSIVE));
  EXPECT_TRUE(file.Open(path.c_str(), READ_EXCLUSIVE));
}

// Runs check as a user without rights to the fixtures: the test's own user
// after the folder is made read-only, or, for root, a child switched to nobody.
bool RunWithoutAccess(const std::filesystem::path& folder, bool (*check)(const std::string&),
                      const std::string& path) {
  if (geteuid() != 0) {
    chmod(folder.c_str(), 0555);
    const bool bResult = check(path);
    chmod(folder.c_str(), 0755);
    return bResult;
  }
  chmod(folder.c_str(), 0755);
  const pid_t child = fork();
  if (child == 0) {
    const bool bSwitched = setgid(65534) == 0 && setuid(65534) == 0;
    _exit(bSwitched ? (check(path) ? 0 : 1) : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not switch to nobody";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool CanStartReplacing(const std::string& path) {
  CFile file;
  CFileException error;
  if (file.Open(path.c_str(), REPLACE_EXCLUSIVE, &error)) return true;
  // The refusal names the folder, not the file, which would take the writing.
  EXPECT_EQ(error.m_cause, CFileException::folderNotWritable);
  EXPECT_EQ(error.m_lOsError, EACCES);
  return false;
}

bool CanRead(const std::string& path) {
  CFile file;
  CFileException error;
  if (file.Open(path.c_str(), READ_EXCLUSIVE, &error)) return true;
  EXPECT_EQ(error.m_cause, CFileException::accessDenied);
  EXPECT_EQ(error.m_lOsError, EACCES);
  return false;
}

TEST_F(ByteFileTest, FolderWithoutWriteAccessCannotTakeTheNewFile) {
  const std::string path = m_folder.Write("data", {1, 2});
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  EXPECT_FALSE(RunWithoutAccess(m_folder.GetPath(), CanStartReplacing, path));
  EXPECT_EQ(ReadFileBytes(path), (Bytes{1, 2}));
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"data"});
}

TEST_F(ByteFileTest, FileWithoutReadAccessCannotBeRead) {
  const std::string path = m_folder.Write("data", {1, 2});
  ASSERT_EQ(chmod(path.c_str(), 0000), 0);
  if (geteuid() != 0) {
    EXPECT_FALSE(CanRead(path));
  } else {
    EXPECT_FALSE(RunWithoutAccess(m_folder.GetPath(), CanRead, path));
  }
}

TEST_F(ByteFileTest, ReplacementKeepsOwnerGroupAndPermissionBits) {
  // Only root can hand a fixture to another user; anyone else's own file must stay theirs.
  const uid_t owner = geteuid() == 0 ? 65534 : geteuid();
  const gid_t group = geteuid() == 0 ? 65534 : getegid();
  const std::string path = m_folder.Write("data", {1, 2});
  ASSERT_EQ(chown(path.c_str(), owner, group), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), REPLACE_EXCLUSIVE));
  file.Write("\xF0", 1);
  file.Close();
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, owner);
  EXPECT_EQ(status.st_gid, group);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(ReadFileBytes(path), Bytes{0xF0});
}

TEST_F(ByteFileTest, ExclusiveOpensKeepAWriterAloneAndLetReadersShare) {
  const std::string path = m_folder.Write("data", {1, 2});
  const struct {
    UINT first, second;
    bool secondOpens;
  } cases[] = {
      {READ_EXCLUSIVE, READ_EXCLUSIVE, true},  // readers share the file
      {READ_EXCLUSIVE, REPLACE_EXCLUSIVE, false},
      {REPLACE_EXCLUSIVE, READ_EXCLUSIVE, false},
      {REPLACE_EXCLUSIVE, REPLACE_EXCLUSIVE, false},
      {CFile::modeRead, CFile::modeRead, true},
      {CFile::modeRead, READ_EXCLUSIVE, true},  // only exclusive opens take the lock
  };
  for (const auto& c : cases) {
    CFile first, second;
    ASSERT_TRUE(first.Open(path.c_str(), c.first));
    EXPECT_EQ(second.Open(path.c_str(), c.second) != FALSE, c.secondOpens) << c.first << " then " << c.second;
    second.Close();
    first.Close();
    EXPECT_TRUE(second.Open(path.c_str(), c.second));  // free again once closed
  }
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"data"});
}

TEST_F(ByteFileTest, ReadingAndWritingInTheWrongModeRaise) {
  const std::string path = m_folder.Write("data", {1, 2});
  BYTE byte = 0;
  CFile reading;
  ASSERT_TRUE(reading.Open(path.c_str(), READ_EXCLUSIVE));
  EXPECT_THROW(reading.Write(&byte, 1), CFileException);
  reading.Close();
  CFile writing;
  ASSERT_TRUE(writing.Open(m_folder.PathOf("new").c_str(), REPLACE_EXCLUSIVE));
  EXPECT_THROW(writing.Read(&byte, 1), CFileException);
  CFile closed;
  EXPECT_THROW(closed.Read(&byte, 1), CFileException);
  EXPECT_THROW(closed.Write(&byte, 1), CFileException);
}

TEST_F(ByteFileTest, FileBeyondSignedThirtyTwoBitPositionsIsRefused) {
  const struct {
    off_t nSize;
    bool opens;
  } cases[] = {{off_t{0x7FFFFFFF}, true}, {off_t{0x80000000}, false}, {off_t{1} << 40, false}};
  for (const auto& c : cases) {
    const std::string path = m_folder.PathOf("sparse");
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, c.nSize), 0);  // sparse: takes no room
    close(fd);
    CFile file;
    CFileException error;
    EXPECT_EQ(file.Open(path.c_str(), READ_EXCLUSIVE, &error) != FALSE, c.opens) << c.nSize;
    if (!c.opens) {
      EXPECT_EQ(error.m_cause, CFileException::tooLarge) << c.nSize;
    }
  }
}

}  // namespace
