// A save into a game that fails, or whose process dies, at each of its steps.
// The system calls of the file layer fail through the kit's seam, so that a
// test can make the n-th open, read, write, fsync, ftruncate, close, rename,
// flock, unlink, fstat or stat fail, or kill a forked child just before its
// n-th step. Each game holds what a killed save left beside its directory
// file, so that the removal of leftovers is a step too. After each, the whole
// game is read back: every other resource as it was, the picture whole, old
// or new.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>

#include "model/agi_game.h"
#include "system/exceptions.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/syscall_faults.h"

namespace {

namespace fs = std::filesystem;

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

// What a save killed while it wrote the new directory file left beside it.
std::string LeftoverName(int nVersion) { return nVersion == 3 ? ".XYDIR.quorvel-4711" : ".PICDIR.quorvel-4711"; }

bool IsQuorvelFile(const std::string& name) {
  return name == CGameFiles::SAVE_LOCK_NAME || name.find(".quorvel-") != std::string::npos;
}

struct GameState {
  ReferenceSnapshot entries;
  std::map<std::string, Bytes> files;
  std::map<std::string, std::uintmax_t> volSizes;
  std::vector<std::string> names;  // but for the lock file and the new files of saves
  std::vector<std::string> quorvelNames;
};

GameState ReadState(const std::string& folder) {
  GameState state{SnapshotEntries(folder), ReadAllFiles(folder), {}, {}, {}};
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    (IsQuorvelFile(name) ? state.quorvelNames : state.names).push_back(name);
    if (name.find("VOL.") != std::string::npos) state.volSizes[name] = entry.file_size();
  }
  state.files.erase(LeftoverName(2));
  state.files.erase(LeftoverName(3));
  std::sort(state.names.begin(), state.names.end());
  std::sort(state.quorvelNames.begin(), state.quorvelNames.end());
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
    WriteLeftover(folder, scenario.nVersion);
    state = ReadState(folder);
    CAgiGame game;
    game.Open(folder);
    oldBytes = game.ReadPicture(scenario.nPicture).bytes;
    newBytes = WithFills(oldBytes, scenario.nCommands);
    return folder;
  }

  static void WriteLeftover(const std::string& folder, int nVersion) {
    std::ofstream(folder + "/" + LeftoverName(nVersion), std::ios::binary) << "half a directory";
  }

  // What a save of the scenario does when nothing fails.
  SysCallRecord CountCalls(const Scenario& scenario) {
    GameState state;
    Bytes oldBytes, newBytes;
    const std::string folder = Prepare(scenario, state, oldBytes, newBytes);
    CAgiGame game;
    game.Open(folder);
    CArmedSysCallFaults seam;
    EXPECT_EQ(game.SavePicture(scenario.nPicture, newBytes).status, GameSaveStatus::saved);
    return seam.GetRecord();
  }

  CTempFolder m_folder;
  int m_nGames = 0;
};

TEST_F(GameSaveFaultTest, EveryFailingCallOfASaveLeavesTheGameWhole) {
  const struct {
    SysCall call;
    int error;
  } faults[] = {
      {SysCall::open, EACCES}, {SysCall::read, EIO},  {SysCall::write, ENOSPC}, {SysCall::fsync, EIO},
      {SysCall::close, EIO},   {SysCall::rename, EACCES}, {SysCall::flock, ENOLCK}, {SysCall::unlink, EACCES},
      {SysCall::fstat, EIO},   {SysCall::stat, EIO},
  };
  for (const Scenario& scenario : SCENARIOS) {
    const std::map<SysCall, int> counts = CountCalls(scenario).counts;
    for (const auto& fault : faults) {
      const int nCalls = counts.count(fault.call) ? counts.at(fault.call) : 0;
      ASSERT_GT(nCalls, 0) << scenario.name << ": no " << NameOf(fault.call);
      for (int n = 0; n < nCalls; ++n) {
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
          SysCallFaults armed;
          armed.failCall = fault.call;
          armed.nFailAt = n;
          armed.error = fault.error;
          CArmedSysCallFaults seam(armed);
          try {
            outcome = game.SavePicture(scenario.nPicture, newBytes);
          } catch (const CFileException&) {
            bRaised = true;
          }
          failedFile = seam.GetRecord().failedFile;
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
        // No new file of this save is left; the leftover goes unless removing it failed.
        for (const std::string& name : after.quorvelNames) {
          if (name == CGameFiles::SAVE_LOCK_NAME || name == LeftoverName(scenario.nVersion)) continue;
          ADD_FAILURE() << name << " was left behind";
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
      SysCallFaults faults;
      faults.failCall = SysCall::fsync;
      faults.nFailAt = 0;
      faults.error = EIO;
      faults.secondFailCall = SysCall::ftruncate;
      CArmedSysCallFaults armed(faults);
      EXPECT_THROW(game.SavePicture(scenario.nPicture, newBytes), CFileException);
      EXPECT_TRUE(armed.GetRecord().bSecondFailed) << "the cut was never tried";
    }
    EXPECT_EQ(DescribeDamage(folder, before, scenario.nPicture, oldBytes, newBytes), "");
    CAgiGame reread;
    ASSERT_TRUE(reread.Open(folder));
    EXPECT_EQ(reread.ReadPicture(scenario.nPicture).bytes, oldBytes);
  }
}

// The child dies just before its n-th step; the parent reads the game back,
// and its own save then finds the game whole and removes what the child left.
TEST_F(GameSaveFaultTest, AKillAtEveryStepOfASaveLeavesTheGameWhole) {
  for (const Scenario& scenario : SCENARIOS) {
    const int nSteps = CountCalls(scenario).nSteps;
    for (int nStep = 0; nStep <= nSteps; ++nStep) {
      SCOPED_TRACE(std::string(scenario.name) + ", step " + std::to_string(nStep));
      GameState before;
      Bytes oldBytes, newBytes;
      const std::string folder = Prepare(scenario, before, oldBytes, newBytes);
      const pid_t child = fork();
      if (child == 0) {
        CAgiGame game;
        if (!game.Open(folder)) _exit(3);
        SysCallFaults faults;
        faults.nKillAtStep = nStep;
        CArmedSysCallFaults armed(faults);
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
      CAgiGame next;
      ASSERT_TRUE(next.Open(folder));
      const Bytes nextBytes = WithFills(newBytes, 2);
      EXPECT_EQ(next.SavePicture(scenario.nPicture, nextBytes).status, GameSaveStatus::saved);
      EXPECT_EQ(ReadGamePicture(folder, scenario.nPicture), nextBytes);
      EXPECT_EQ(ReadState(folder).quorvelNames, std::vector<std::string>{CGameFiles::SAVE_LOCK_NAME});
    }
  }
}

}  // namespace
