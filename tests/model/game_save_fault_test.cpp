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
#include <map>

#include "model/agi_game.h"
#include "system/exceptions.h"
#include "tests/model/game_save_fault_fixture.h"
#include "tests/support/syscall_faults.h"

namespace {

class GameSaveFaultTest : public GameSaveFaultFixture {
protected:
  // What a save of the scenario does when nothing fails.
  SysCallRecord CountCalls(const FaultScenario& scenario) {
    GameState state;
    Bytes oldBytes, newBytes;
    const std::string folder = Prepare(scenario, state, oldBytes, newBytes);
    CAgiGame game;
    game.Open(folder);
    CArmedSysCallFaults seam;
    EXPECT_EQ(game.SavePicture(scenario.nPicture, newBytes).status, GameSaveStatus::saved);
    return seam.GetRecord();
  }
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
  for (const FaultScenario& scenario : FAULT_SCENARIOS) {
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
        const bool bSaved = !bRaised && outcome.status == GameSaveStatus::saved;
        ExpectWholeAfterFailure(folder, before, scenario, failedFile, bSaved,
                                !bRaised && outcome.status == GameSaveStatus::refused, outcome.message);
      }
    }
  }
}

// The append fails and so does the cut that would undo it: the bytes left
// behind lie where no entry points.
TEST_F(GameSaveFaultTest, AFailedAppendWhoseUndoFailsTooStillLeavesTheGameWhole) {
  for (const FaultScenario& scenario : {FAULT_SCENARIOS[1], FAULT_SCENARIOS[3]}) {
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
  for (const FaultScenario& scenario : FAULT_SCENARIOS) {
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
