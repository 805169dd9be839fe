// A save into a game that fails, or whose process dies, at each of its steps.
// The system calls of the file layer are wrapped at link time (-Wl,--wrap), so
// that a test can make the n-th open, read, write, fsync, ftruncate, close or
// rename fail, or kill a forked child just before its n-th step. After each,
// the whole game is read back: every other resource as it was, the picture
// whole, old or new.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <map>

#include "model/agi_game.h"
#include "system/exceptions.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/message_box_recorder.h"

namespace {

namespace fs = std::filesystem;

enum class Call { none, open, read, write, fsync, ftruncate, close, rename };

const char* NameOf(Call call) {
  const char* const names[] = {"none", "open", "read", "write", "fsync", "ftruncate", "close", "rename"};
  return names[static_cast<int>(call)];
}

// Steps are the calls that change or flush something; reads change nothing.
bool IsStep(Call call) {
  return call != Call::read && call != Call::none;
}

struct Seam {
  bool bArmed = false;
  std::map<Call, int> counts;  // calls of each kind since armed
  int nSteps = 0;
  Call failCall = Call::none;
  int nFailAt = -1;  // of calls of failCall
  int error = 0;
  Call secondFailCall = Call::none;  // fails at its first call, after the first failure
  int nKillAtStep = -1;
  std::string failedFile;  // the file the injected failure hit
};
Seam g_seam;

std::string FileOfDescriptor(int fd) {
  std::error_code error;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

// Whether this call is to fail; kills the process at the chosen step.
bool Intercept(Call call, int fd, const char* path) {
  if (!g_seam.bArmed) return false;
  if (IsStep(call) && g_seam.nSteps++ == g_seam.nKillAtStep) raise(SIGKILL);
  const int nIndex = g_seam.counts[call]++;
  bool bFail = call == g_seam.failCall && nIndex == g_seam.nFailAt;
  if (!bFail && call == g_seam.secondFailCall && !g_seam.failedFile.empty()) {
    bFail = true;
    g_seam.secondFailCall = Call::none;
  }
  if (!bFail) return false;
  g_seam.failedFile = path ? std::string(path) : FileOfDescriptor(fd);
  errno = g_seam.error;
  return true;
}

}  // namespace

extern "C" {
int __real_open(const char* path, int flags, ...);
ssize_t __real_read(int fd, void* buffer, size_t nCount);
ssize_t __real_pread(int fd, void* buffer, size_t nCount, off_t nOffset);
ssize_t __real_write(int fd, const void* buffer, size_t nCount);
ssize_t __real_pwrite(int fd, const void* buffer, size_t nCount, off_t nOffset);
int __real_fsync(int fd);
int __real_ftruncate(int fd, off_t nLength);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  return Intercept(Call::open, -1, path) ? -1 : __real_open(path, flags, mode);
}
ssize_t __wrap_read(int fd, void* buffer, size_t nCount) {
  return Intercept(Call::read, fd, nullptr) ? -1 : __real_read(fd, buffer, nCount);
}
ssize_t __wrap_pread(int fd, void* buffer, size_t nCount, off_t nOffset) {
  return Intercept(Call::read, fd, nullptr) ? -1 : __real_pread(fd, buffer, nCount, nOffset);
}
ssize_t __wrap_write(int fd, const void* buffer, size_t nCount) {
  return Intercept(Call::write, fd, nullptr) ? -1 : __real_write(fd, buffer, nCount);
}
ssize_t __wrap_pwrite(int fd, const void* buffer, size_t nCount, off_t nOffset) {
  return Intercept(Call::write, fd, nullptr) ? -1 : __real_pwrite(fd, buffer, nCount, nOffset);
}
int __wrap_fsync(int fd) {
  return Intercept(Call::fsync, fd, nullptr) ? -1 : __real_fsync(fd);
}
int __wrap_ftruncate(int fd, off_t nLength) {
  return Intercept(Call::ftruncate, fd, nullptr) ? -1 : __real_ftruncate(fd, nLength);
}
int __wrap_close(int fd) {
  // A close that reports an error has still released the descriptor.
  if (Intercept(Call::close, fd, nullptr)) {
    const int error = errno;
    __real_close(fd);
    errno = error;
    return -1;
  }
  return __real_close(fd);
}
int __wrap_rename(const char* from, const char* to) {
  return Intercept(Call::rename, -1, to) ? -1 : __real_rename(from, to);
}
}

namespace {

class CArmedSeam {
public:
  explicit CArmedSeam(const Seam& seam) {
    g_seam = seam;
    g_seam.bArmed = true;
  }
  ~CArmedSeam() { g_seam.bArmed = false; }
  CArmedSeam(const CArmedSeam&) = delete;
  CArmedSeam& operator=(const CArmedSeam&) = delete;
};

// A save into free room (picture 2 grows by a command, into the 40 bytes
// logic 9 left) or one that appends (picture 5 grows past every free stretch).
struct Scenario {
  const char* name;
  int nVersion;
  bool bPacked;
  int nPicture;
  int nCommands;
};
const Scenario SCENARIOS[] = {
    {"version 2, into free room", 2, false, 2, 1},
    {"version 2, appended", 2, false, 5, 40},
    {"version 3 packed, into free room", 3, true, 2, 1},
    {"version 3 packed, appended", 3, true, 5, 40},
};

struct GameState {
  ReferenceSnapshot entries;
  std::map<std::string, Bytes> files;
  std::map<std::string, std::uintmax_t> volSizes;
  std::vector<std::string> names;
};

GameState ReadState(const std::string& folder) {
  GameState state{SnapshotEntries(folder), ReadAllFiles(folder), {}, {}};
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    state.names.push_back(name);
    if (name.find("VOL.") != std::string::npos) state.volSizes[name] = entry.file_size();
  }
  std::sort(state.names.begin(), state.names.end());
  return state;
}

// Empty when the game reads back whole: every other entry and record as
// before, the picture as either its old or its new bytes.
std::string DescribeDamage(const std::string& folder, const GameState& before, int nPicture, const Bytes& oldBytes,
                           const Bytes& newBytes) {
  const std::string others = DescribeOtherChanges(before.entries, SnapshotEntries(folder), nPicture);
  if (!others.empty()) return others;
  CAgiGame game;
  std::string reason;
  if (!game.Open(folder, &reason)) return "the game no longer opens: " + reason;
  const GamePictureRead read = game.ReadPicture(nPicture);
  if (!read.bRead) return "the picture no longer reads: " + read.reason;
  if (read.bytes != oldBytes && read.bytes != newBytes) return "the picture reads as neither its old nor its new bytes";
  return {};
}

class GameSaveFaultTest : public ::testing::Test {
protected:
  // A fresh game of the scenario, its state, and the picture's old and new bytes.
  std::string Prepare(const Scenario& scenario, GameState& state, Bytes& oldBytes, Bytes& newBytes) {
    const std::string folder =
        WriteSmallGame(m_folder, "game" + std::to_string(m_nGames++), scenario.nVersion, scenario.bPacked);
    state = ReadState(folder);
    CAgiGame game;
    game.Open(folder);
    oldBytes = game.ReadPicture(scenario.nPicture).bytes;
    newBytes = WithFills(oldBytes, scenario.nCommands);
    return folder;
  }

  // The calls of each kind that a save of the scenario makes when nothing fails.
  std::map<Call, int> CountCalls(const Scenario& scenario) {
    GameState state;
    Bytes oldBytes, newBytes;
    const std::string folder = Prepare(scenario, state, oldBytes, newBytes);
    CAgiGame game;
    game.Open(folder);
    std::map<Call, int> counts;
    {
      CArmedSeam seam(Seam{});
      EXPECT_EQ(game.SavePicture(scenario.nPicture, newBytes).status, GameSaveStatus::saved);
      counts = g_seam.counts;
      counts[Call::none] = g_seam.nSteps;
    }
    return counts;
  }

  CTempFolder m_folder;
  CMessageBoxRecorder m_boxes;
  int m_nGames = 0;
};

TEST_F(GameSaveFaultTest, EveryFailingCallOfASaveLeavesTheGameWhole) {
  const struct {
    Call call;
    int error;
  } faults[] = {
      {Call::open, EACCES}, {Call::read, EIO},   {Call::write, ENOSPC},
      {Call::fsync, EIO},   {Call::close, EIO},  {Call::rename, EACCES},
  };
  for (const Scenario& scenario : SCENARIOS) {
    const std::map<Call, int> counts = CountCalls(scenario);
    for (const auto& fault : faults) {
      ASSERT_GT(counts.count(fault.call) ? counts.at(fault.call) : 0, 0) << scenario.name << ": no " << NameOf(fault.call);
      for (int n = 0; n < counts.at(fault.call); ++n) {
        SCOPED_TRACE(std::string(scenario.name) + ", " + NameOf(fault.call) + " " + std::to_string(n));
        GameState before;
        Bytes oldBytes, newBytes;
        const std::string folder = Prepare(scenario, before, oldBytes, newBytes);
        CAgiGame game;
        ASSERT_TRUE(game.Open(folder));
        std::string failedFile;
        GameSaveOutcome outcome;
        bool bRaised = false;
        {
          Seam armed;
          armed.failCall = fault.call;
          armed.nFailAt = n;
          armed.error = fault.error;
          CArmedSeam seam(armed);
          try {
            outcome = game.SavePicture(scenario.nPicture, newBytes);
          } catch (const CFileException&) {
            bRaised = true;
          }
          failedFile = g_seam.failedFile;
        }
        EXPECT_FALSE(failedFile.empty()) << "the failure never happened";
        EXPECT_EQ(DescribeDamage(folder, before, scenario.nPicture, oldBytes, newBytes), "");
        const GameState after = ReadState(folder);
        EXPECT_EQ(after.names, before.names) << "a file was left behind or lost";
        const bool bSaved = !bRaised && outcome.status == GameSaveStatus::saved;
        // A failure while the record went into its VOL file leaves that file as long as it was.
        if (!bSaved && failedFile.find("VOL.") != std::string::npos) {
          EXPECT_EQ(after.volSizes, before.volSizes) << failedFile;
        }
        if (!bRaised && outcome.status == GameSaveStatus::refused) {
          EXPECT_EQ(after.files, before.files) << outcome.message;
        }
      }
    }
  }
}

// The append fails and so does the cut that would undo it: the bytes left
// behind lie where no entry points.
TEST_F(GameSaveFaultTest, AFailedAppendWhoseUndoFailsTooStillLeavesTheGameWhole) {
  for (const Scenario& scenario : {SCENARIOS[1], SCENARIOS[3]}) {
    SCOPED_TRACE(scenario.name);
    GameState before;
    Bytes oldBytes, newBytes;
    const std::string folder = Prepare(scenario, before, oldBytes, newBytes);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    {
      Seam seam;
      seam.failCall = Call::fsync;
      seam.nFailAt = 0;
      seam.error = EIO;
      seam.secondFailCall = Call::ftruncate;
      CArmedSeam armed(seam);
      EXPECT_THROW(game.SavePicture(scenario.nPicture, newBytes), CFileException);
      EXPECT_EQ(g_seam.secondFailCall, Call::none) << "the cut was never tried";
    }
    EXPECT_EQ(DescribeDamage(folder, before, scenario.nPicture, oldBytes, newBytes), "");
    CAgiGame reread;
    ASSERT_TRUE(reread.Open(folder));
    EXPECT_EQ(reread.ReadPicture(scenario.nPicture).bytes, oldBytes);
  }
}

// The child dies just before its n-th step; the parent reads the game back.
TEST_F(GameSaveFaultTest, AKillAtEveryStepOfASaveLeavesTheGameWhole) {
  for (const Scenario& scenario : SCENARIOS) {
    const int nSteps = CountCalls(scenario).at(Call::none);
    for (int nStep = 0; nStep <= nSteps; ++nStep) {
      SCOPED_TRACE(std::string(scenario.name) + ", step " + std::to_string(nStep));
      GameState before;
      Bytes oldBytes, newBytes;
      const std::string folder = Prepare(scenario, before, oldBytes, newBytes);
      const pid_t child = fork();
      if (child == 0) {
        CAgiGame game;
        if (!game.Open(folder)) _exit(3);
        Seam seam;
        seam.nKillAtStep = nStep;
        CArmedSeam armed(seam);
        _exit(game.SavePicture(scenario.nPicture, newBytes).status == GameSaveStatus::saved ? 0 : 4);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      if (nStep < nSteps) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed";
      } else {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not finish";
      }
      EXPECT_EQ(DescribeDamage(folder, before, scenario.nPicture, oldBytes, newBytes), "");
    }
  }
}

}  // namespace
