#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <utility>

#include "model/pic_command_list.h"
#include "model/walk_progress.h"
#include "system/exceptions.h"
#include "system/file_step_hook.h"
#include "tests/support/picture_lists.h"

namespace {

namespace fs = std::filesystem;

class PictureFileTest : public ::testing::Test {
protected:
  CTempFolder m_folder;
  CPicCommandList m_list;
};

// Framing rests on byte values alone; the cases come from the picture format.
TEST_F(PictureFileTest, LoadFramesByByteValue) {
  const struct {
    const char* name;
    Bytes bytes;
    std::vector<CommandView> commands;
  } cases[] = {
      {"empty file", {}, {}},
      {"three commands", {0xF0, 0x02, 0xF4, 0x10, 0x20, 0x30, 0xFF},
       {{0xF0, {0x02}, 0}, {0xF4, {0x10, 0x20, 0x30}, 2}, {0xFF, {}, 6}}},
      {"consecutive opcodes", {0xF1, 0xF3, 0xFF}, {{0xF1, {}, 0}, {0xF3, {}, 1}, {0xFF, {}, 2}}},
      {"bytes after the end", {0xFF, 0xF8, 0x01, 0x02, 0xFF, 0xEF},
       {{0xFF, {}, 0}, {0xF8, {0x01, 0x02}, 1}, {0xFF, {0xEF}, 4}}},
      {"opcodes without a meaning", {0xFB, 0x01, 0xFC, 0xFD, 0x02, 0x03, 0xFE, 0x04},
       {{0xFB, {0x01}, 0}, {0xFC, {}, 2}, {0xFD, {0x02, 0x03}, 3}, {0xFE, {0x04}, 6}}},
      {"no end command", {0xF8, 0x0A, 0x14}, {{0xF8, {0x0A, 0x14}, 0}}},
      {"one opcode", {0xFF}, {{0xFF, {}, 0}}},
  };
  // Bytes in memory, as a game gives them, frame by the same rule.
  for (const auto& c : cases) {
    EXPECT_TRUE(LoadBytes(m_list, m_folder, c.bytes)) << c.name;
    EXPECT_EQ(ViewCommands(m_list), c.commands) << c.name;
    EXPECT_EQ(DescribeBrokenInvariant(m_list), "") << c.name;
    EXPECT_TRUE(m_list.LoadFromBytes(c.bytes)) << c.name;
    EXPECT_EQ(ViewCommands(m_list), c.commands) << c.name;
    EXPECT_EQ(DescribeBrokenInvariant(m_list), "") << c.name;
  }
}

TEST_F(PictureFileTest, LoadRefusesAStreamThatBeginsWithAnArgument) {
  const Bytes cases[] = {
      {0x00},
      {0xEF, 0xF0, 0x01},  // opcodes later do not help
      {0x10, 0xFF},
      Bytes(100000, 0x20),  // spans several reads
  };
  for (const Bytes& bytes : cases) {
    ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF0, 0x01, 0xFF}));
    EXPECT_FALSE(LoadBytes(m_list, m_folder, bytes));
    EXPECT_EQ(m_list.GetCommandCount(), 0);
    EXPECT_EQ(m_list.GetCommandAt(0), nullptr);
    ASSERT_TRUE(m_list.LoadFromBytes(Bytes{0xF0, 0x01, 0xFF}));
    EXPECT_FALSE(m_list.LoadFromBytes(bytes));
    EXPECT_EQ(m_list.GetCommandCount(), 0);
    EXPECT_EQ(m_list.GetByteSize(), 0);
  }
}

// The refusal says which: not opened, and the file layer's reason, or the
// argument byte the file begins with.
TEST_F(PictureFileTest, ARefusedLoadSaysWhy) {
  m_folder.Write("argument", {0x12, 0xF0});
  const struct {
    std::string path;
    LoadRefusal expected;
  } cases[] = {
      {m_folder.PathOf("argument"), {false, "", 0x12}},
      {m_folder.PathOf("missing"), {true, "the file does not exist", 0}},
      {m_folder.GetPath().string(), {true, "it is a folder", 0}},
  };
  for (const auto& c : cases) {
    LoadRefusal refusal;
    EXPECT_FALSE(m_list.LoadFromFile(c.path, &refusal)) << c.path;
    EXPECT_EQ(refusal.bNotOpened, c.expected.bNotOpened) << c.path;
    EXPECT_EQ(refusal.openFailure, c.expected.openFailure) << c.path;
    EXPECT_EQ(refusal.firstByte, c.expected.firstByte) << c.path;
  }
}

TEST_F(PictureFileTest, SaveReproducesTheFile) {
  const Bytes cases[] = {
      {0xF0, 0x02, 0xF4, 0x10, 0x20, 0x30, 0xFF},
      {0xFF, 0xFF, 0xF0, 0xEF, 0xFF},
      {0xF7, 0x10, 0x10, 0xA3, 0x4C},
      {0xFE},
  };
  for (const Bytes& bytes : cases) {
    const std::string path = m_folder.Write("picture.001", bytes);
    ASSERT_TRUE(m_list.LoadFromFile(path));
    const std::string copy = m_folder.PathOf("picture.002");
    EXPECT_TRUE(m_list.SaveToFile(copy));
    EXPECT_EQ(ReadFileBytes(copy), bytes);
    EXPECT_EQ(m_list.GetBytes(), bytes);
    EXPECT_TRUE(m_list.SaveToFile(path));
    EXPECT_EQ(ReadFileBytes(path), bytes);
  }
}

TEST_F(PictureFileTest, LargePictureRoundTripsThroughTheBuffers) {
  Bytes bytes;
  for (int i = 0; i < 300000; ++i) {
    bytes.push_back(static_cast<std::uint8_t>(i % 7 == 0 ? 0xF0 + i % 16 : i % 0xF0));
  }
  const std::string path = m_folder.Write("big", bytes);
  ASSERT_TRUE(m_list.LoadFromFile(path));
  EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
  ASSERT_TRUE(m_list.SaveToFile(path));
  EXPECT_EQ(ReadFileBytes(path), bytes);
  EXPECT_EQ(m_list.GetBytes(), bytes);
  CPicCommandList fromBytes;
  ASSERT_TRUE(fromBytes.LoadFromBytes(bytes));
  EXPECT_EQ(ViewCommands(fromBytes), ViewCommands(m_list));
}

// The length alone refuses them: no byte is read.
TEST_F(PictureFileTest, BytesBeyondWhatOffsetsAddressAreRefused) {
  const std::uint8_t opcode = 0xF0;
  ASSERT_TRUE(m_list.LoadFromBytes(Bytes{0xF0, 0x01}));
  EXPECT_FALSE(m_list.LoadFromBytes(std::span<const std::uint8_t>(&opcode, std::size_t{INT32_MAX} + 1)));
  EXPECT_EQ(m_list.GetCommandCount(), 0);
}

// Copies leave the offsets behind them for later; the bytes need none of them.
TEST_F(PictureFileTest, BytesOfAListWithFreshCopiesAreWhatItSaves) {
  ASSERT_TRUE(m_list.LoadFromBytes(Bytes{0xF0, 0x01, 0xF8, 0x02, 0x03, 0xF6, 0x01, 0x01, 0x05, 0x05, 0xFF}));
  ASSERT_TRUE(m_list.RepeatCommand(1, 2, 1, 1, 0, 159, 0, 167));
  ASSERT_TRUE(m_list.RepeatCommand(3, 4, 2, 2, 0, 159, 0, 167));
  const Bytes bytes = m_list.GetBytes();
  const std::string path = m_folder.PathOf("picture.001");
  ASSERT_TRUE(m_list.SaveToFile(path));
  EXPECT_EQ(bytes, ReadFileBytes(path));
  EXPECT_EQ(bytes, (Bytes{0xF0, 0x01, 0xF8, 0x02, 0x03, 0xF8, 0x03, 0x04, 0xF6, 0x01, 0x01, 0x05, 0x05, 0xF6, 0x03,
                          0x03, 0x07, 0x07, 0xFF}));
  EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), m_list.GetByteSize());
}

TEST_F(PictureFileTest, SavingAnEmptyListLeavesAnEmptyFile) {
  const std::string existing = m_folder.Write("picture.001", {0xF0, 0x01, 0xFF});
  EXPECT_TRUE(m_list.SaveToFile(existing));
  EXPECT_TRUE(ReadFileBytes(existing).empty());
  const std::string fresh = m_folder.PathOf("picture.002");
  EXPECT_TRUE(m_list.SaveToFile(fresh));
  EXPECT_TRUE(fs::exists(fresh));
  EXPECT_TRUE(ReadFileBytes(fresh).empty());
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"picture.001", "picture.002"}));
}

TEST_F(PictureFileTest, SavingChangesNeitherTheListNorItsCursor) {
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF0, 0x01, 0xF8, 0x02, 0x03, 0xFF}));
  m_list.RewindCursor();
  m_list.NextCommand();
  const auto before = ViewCommands(m_list);
  m_list.RewindCursor();
  const CPicCommand* pFirst = m_list.NextCommand();
  ASSERT_TRUE(m_list.SaveToFile(m_folder.PathOf("out")));
  EXPECT_EQ(m_list.NextCommand(), pFirst->GetNext());
  EXPECT_EQ(ViewCommands(m_list), before);
}

TEST_F(PictureFileTest, MissingFileGivesFalseAndEmptiesTheList) {
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF0, 0x01}));
  EXPECT_FALSE(m_list.LoadFromFile(m_folder.PathOf("no such picture")));
  EXPECT_EQ(m_list.GetCommandCount(), 0);
  EXPECT_FALSE(m_list.LoadFromFile(""));
}

// None of these may block or read forever; the test's time limit catches a hang.
TEST_F(PictureFileTest, LoadRefusesWhatIsNoRegularFile) {
  const std::string fifo = m_folder.PathOf("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string paths[] = {m_folder.GetPath().string(), fifo, "/dev/zero", "/dev/null", "/dev/urandom"};
  for (const std::string& path : paths) {
    ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF0, 0x01}));
    EXPECT_FALSE(m_list.LoadFromFile(path)) << path;
    EXPECT_EQ(m_list.GetCommandCount(), 0) << path;
  }
}

TEST_F(PictureFileTest, LoadRefusesAFileTooLargeForItsOffsets) {
  const std::string path = m_folder.PathOf("huge");
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(pwrite(fd, "\xF0", 1, 0), 1);
  ASSERT_EQ(ftruncate(fd, off_t{1} << 31), 0);  // sparse: takes no room
  close(fd);
  EXPECT_FALSE(m_list.LoadFromFile(path));
  EXPECT_EQ(m_list.GetCommandCount(), 0);
}

struct UnwritableCase {
  const char* name;
  std::string path;
};

TEST_F(PictureFileTest, SaveToAnUnwritablePathShowsTheMessageAndChangesNothing) {
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF0, 0x01, 0xFF}));
  const Bytes old = {0xF8, 0x01, 0x02};
  const std::string readOnly = m_folder.Write("read-only", old);
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  const std::string fifo = m_folder.PathOf("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = m_folder.PathOf("folder");
  fs::create_directory(folder);
  const UnwritableCase cases[] = {
      {"read-only file", readOnly},
      {"folder", folder},
      {"fifo", fifo},
      {"missing folder", m_folder.PathOf("missing/picture.001")},
      {"device", "/dev/null"},
      {"empty path", ""},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(m_list.SaveToFile(c.path)) << c.name;
  }
  EXPECT_EQ(ReadFileBytes(readOnly), old);
  EXPECT_EQ(fs::status(readOnly).permissions() & fs::perms::all, fs::perms(0444));
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"fifo", "folder", "picture.000", "read-only"}));
  EXPECT_EQ(ViewCommands(m_list).size(), 2u);
}

TEST_F(PictureFileTest, SaveThroughASymbolicLinkReplacesItsTarget) {
  fs::create_directory(m_folder.PathOf("art"));
  const std::string target = m_folder.Write("art/picture.005", {0xF0, 0x01});
  fs::create_symlink("art/picture.005", m_folder.PathOf("first-link"));
  fs::create_symlink(m_folder.PathOf("first-link"), m_folder.PathOf("second-link"));
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF8, 0x05, 0x06, 0xFF}));
  ASSERT_TRUE(m_list.SaveToFile(m_folder.PathOf("second-link")));
  EXPECT_TRUE(fs::is_symlink(m_folder.PathOf("first-link")));
  EXPECT_TRUE(fs::is_symlink(m_folder.PathOf("second-link")));
  EXPECT_EQ(ReadFileBytes(target), (Bytes{0xF8, 0x05, 0x06, 0xFF}));
  EXPECT_EQ(fs::directory_iterator(m_folder.PathOf("art"))->path().filename(), "picture.005");
}

TEST_F(PictureFileTest, SaveKeepsThePermissionBits) {
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF0, 0x01}));
  for (mode_t mode : {0600, 0640, 0604, 0666, 0755}) {
    const std::string path = m_folder.Write("kept", {0xFF});
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    ASSERT_TRUE(m_list.SaveToFile(path));
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode);
  }
}

TEST_F(PictureFileTest, NewFileGetsTheDefaultPermissions) {
  const mode_t oldMask = umask(027);
  const bool saved = m_list.SaveToFile(m_folder.PathOf("new"));
  umask(oldMask);
  ASSERT_TRUE(saved);
  struct stat status {};
  ASSERT_EQ(stat(m_folder.PathOf("new").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// flock locks belong to an open file description, so a second one conflicts
// just as another process would.
TEST_F(PictureFileTest, PictureLockedElsewhereCannotBeOpened) {
  const Bytes old = {0xF0, 0x01, 0xFF};
  const std::string path = m_folder.Write("locked", old);
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF8, 0x01, 0x02}));
  EXPECT_FALSE(m_list.LoadFromFile(path));
  EXPECT_EQ(m_list.GetCommandCount(), 0);
  EXPECT_FALSE(m_list.SaveToFile(path));
  EXPECT_EQ(ReadFileBytes(path), old);
  close(fd);
  EXPECT_TRUE(m_list.LoadFromFile(path));
}

TEST_F(PictureFileTest, PictureLockedByAnotherProcessCannotBeOpened) {
  const std::string path = m_folder.Write("locked", {0xF0, 0x01, 0xFF});
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = open(path.c_str(), O_RDONLY);
    const char status = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
    (void)!write(ready[1], &status, 1);
    char done;
    (void)!read(release[0], &done, 1);
    _exit(0);
  }
  char status = 0;
  ASSERT_EQ(read(ready[0], &status, 1), 1);
  ASSERT_EQ(status, 'y');
  EXPECT_FALSE(m_list.LoadFromFile(path));
  EXPECT_FALSE(m_list.SaveToFile(path));
  (void)!write(release[1], "x", 1);
  int childStatus = 0;
  waitpid(child, &childStatus, 0);
  EXPECT_TRUE(m_list.LoadFromFile(path));
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// Keeps the size limit and the ignored SIGXFSZ only for the test's own saves.
class CFileSizeLimit {
public:
  explicit CFileSizeLimit(rlim_t nBytes) {
    getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    limit.rlim_cur = nBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~CFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_old);
    signal(SIGXFSZ, m_oldHandler);
  }

private:
  rlimit m_old{};
  sighandler_t m_oldHandler;
};

TEST_F(PictureFileTest, FailedWriteKeepsTheOldPictureWhole) {
  const Bytes old = {0xF0, 0x01, 0xF8, 0x10, 0x20, 0xFF};
  const std::string path = m_folder.Write("picture.010", old);
  const std::string copy = m_folder.PathOf("copy");
  Bytes big;
  for (int i = 0; i < 200000; ++i) big.push_back(i % 3 == 0 ? 0xF8 : 0x10);
  ASSERT_TRUE(LoadBytes(m_list, m_folder, big));
  // Sizes inside the first buffer, at its end and beyond it.
  for (rlim_t nLimit : {rlim_t{0}, rlim_t{1000}, rlim_t{65536}, rlim_t{150000}}) {
    CFileSizeLimit limit(nLimit);
    EXPECT_THROW(m_list.SaveToFile(path), CFileException) << nLimit;
    EXPECT_THROW(m_list.SaveToFile(copy), CFileException) << nLimit;
  }
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"picture.000", "picture.010"}));
  EXPECT_EQ(StreamOf(m_list), big);
}

TEST_F(PictureFileTest, SuccessfulSaveLeavesNoOtherFile) {
  const std::string path = m_folder.Write("picture.010", {0xF0, 0x01});
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF8, 0x10, 0x20}));
  ASSERT_TRUE(m_list.SaveToFile(path));
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"picture.000", "picture.010"}));
}

// Counts the waits of a save, and runs onFirstWait at the first.
class CFileWaitWatch : public CWalkProgress {
public:
  explicit CFileWaitWatch(std::function<void()> onFirstWait = {}) : m_onFirstWait(std::move(onFirstWait)) {}
  void OnWalked(std::int64_t) override {}
  void OnWaitingForOtherSave(SaveTarget target) override {
    EXPECT_EQ(target, SaveTarget::pictureFile);
    if (m_nWaits++ == 0 && m_onFirstWait) m_onFirstWait();
  }
  int GetWaitCount() const { return m_nWaits; }

private:
  std::function<void()> m_onFirstWait;
  int m_nWaits = 0;
};

// Another save holds the file (its lock, as another process's would be): a
// save waits, saying so, and goes ahead once the other ends; when the other
// outlasts the wait it is refused as busy, not as a file that cannot be
// written, with nothing written. SaveToFile does not wait.
TEST_F(PictureFileTest, ASaveOfAFileThatAnotherSaveHoldsWaitsForItThenIsBusy) {
  const Bytes old = {0xF0, 0x01, 0xFF};
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF8, 0x10, 0x20}));
  for (const bool bReleased : {true, false}) {
    SCOPED_TRACE(bReleased ? "released while it waits" : "held throughout");
    const std::string path = m_folder.Write("picture.020", old);
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    CFileWaitWatch watch([&] {
      if (bReleased) close(std::exchange(fd, -1));
    });
    const PictureFileSave saved =
        m_list.SaveToFileOver(path, std::nullopt, &watch, std::chrono::milliseconds(bReleased ? 5000 : 50));
    if (fd >= 0) close(fd);
    EXPECT_GE(watch.GetWaitCount(), 1);
    EXPECT_EQ(saved.status, bReleased ? PictureFileSaveStatus::saved : PictureFileSaveStatus::busy);
    EXPECT_EQ(ReadFileBytes(path), bReleased ? m_list.GetBytes() : old);
  }
  const std::string path = m_folder.Write("picture.021", old);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  CFileWaitWatch watch;
  EXPECT_FALSE(m_list.SaveToFile(path, &watch));
  EXPECT_EQ(watch.GetWaitCount(), 0);
  close(fd);
}

// A save removes what killed saves of the same file left beside it, but not
// a new file that a live save holds, nor files of other names.
TEST_F(PictureFileTest, ASaveRemovesTheLeftoversOfKilledSavesOfTheFile) {
  const std::string path = m_folder.Write("picture.010", {0xF0, 0x01});
  m_folder.Write(".picture.010.quorvel-123", Bytes(1000, 0xF0));
  const std::string held = m_folder.Write(".picture.010.quorvel-456", {0xF0});
  const std::vector<std::string> others = {".picture.010.quorvel-12a", ".picture.011.quorvel-1", "picture.010.quorvel-1",
                                           ".picture.010.quorvel-"};
  for (const std::string& name : others) m_folder.Write(name, {0xF0});
  const int fd = open(held.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF8, 0x10, 0x20}));
  ASSERT_TRUE(m_list.SaveToFile(path));
  close(fd);
  std::vector<std::string> expected = others;
  expected.insert(expected.end(), {".picture.010.quorvel-456", "picture.000", "picture.010"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(m_folder.ListNames(), expected);
}

// A save killed just before its new file takes the file's place leaves it
// behind, whole; the next save removes it.
TEST_F(PictureFileTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  const Bytes old = {0xF0, 0x01};
  const std::string path = m_folder.Write("picture.010", old);
  ASSERT_TRUE(LoadBytes(m_list, m_folder, {0xF8, 0x10, 0x20}));
  const pid_t child = fork();
  if (child == 0) {
    SetFileStepHook([](FileStep step, const std::string&) {
      if (step == FileStep::beforeRename) raise(SIGKILL);
    });
    m_list.SaveToFile(path);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_EQ(m_folder.ListNames().size(), 3u) << "the killed save left no new file";
  ASSERT_TRUE(m_list.SaveToFile(path));
  EXPECT_EQ(m_folder.ListNames(), (std::vector<std::string>{"picture.000", "picture.010"}));
  EXPECT_EQ(ReadFileBytes(path), StreamOf(m_list));
}

}  // namespace
