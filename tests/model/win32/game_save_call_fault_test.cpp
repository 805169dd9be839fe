// A save into a game through the Windows file layer that fails, or whose
// process is terminated, at each of its calls: the layer's table of calls
// fails the n-th call of a kind with a Windows error, or ends the process
// just before its n-th step, as TerminateProcess ends a process (Windows has
// no fork: the test program runs itself again for that). After each, the
// whole game is read back: every other resource as it was, the picture
// whole, old or new, and the next save removes what a terminated one left.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/agi_game.h"
#include "system/exceptions.h"
#include "tests/model/game_save_fault_fixture.h"
#include "tests/system/win32/call_faults.h"
#include "tests/system/win32/child_process.h"

namespace {

// The Windows error each kind of call fails with: what a full or failing
// disk, another program's handle or a lost handle gives.
// (The game layer's own names clash with windows.h, so the codes are written out.)
const std::map<std::string, unsigned long> CALL_ERRORS = {
    {"createFile", 5},                    // ERROR_ACCESS_DENIED
    {"readFile", 30},                     // ERROR_READ_FAULT
    {"writeFile", 112},                   // ERROR_DISK_FULL
    {"flushFileBuffers", 29},             // ERROR_WRITE_FAULT
    {"setFileInformationByHandle", 112},  // ERROR_DISK_FULL
    {"lockFileEx", 1117},                 // ERROR_IO_DEVICE
    {"closeHandle", 6},                   // ERROR_INVALID_HANDLE
    {"moveFileEx", 29},                   // ERROR_WRITE_FAULT (a file held open is waited for)
    {"deleteFile", 5},                    // ERROR_ACCESS_DENIED
    {"getFileInformationByHandle", 1117}, // ERROR_IO_DEVICE
};

class GameSaveCallFaultTest : public GameSaveFaultFixture {
protected:
  // The calls and steps of a save of the scenario when nothing fails.
  std::map<std::string, int> CountCalls(const FaultScenario& scenario, int* pSteps = nullptr) {
    GameState state;
    Bytes oldBytes, newBytes;
    const std::string folder = Prepare(scenario, state, oldBytes, newBytes);
    CAgiGame game;
    game.Open(folder);
    CCallFaults faults;
    EXPECT_EQ(game.SavePicture(scenario.nPicture, newBytes).status, GameSaveStatus::saved);
    if (pSteps) *pSteps = faults.GetStepCount();
    return faults.GetCounts();
  }
};

TEST_F(GameSaveCallFaultTest, EveryFailingCallOfASaveLeavesTheGameWhole) {
  for (const FaultScenario& scenario : FAULT_SCENARIOS) {
    const std::map<std::string, int> counts = CountCalls(scenario);
    for (const char* kind : {"createFile", "readFile", "writeFile", "flushFileBuffers", "lockFileEx", "closeHandle",
                             "moveFileEx", "deleteFile", "getFileInformationByHandle"}) {
      EXPECT_GT(counts.count(kind) ? counts.at(kind) : 0, 0) << scenario.name << ": no " << kind;
    }
    for (const auto& [kind, nCalls] : counts) {
      for (int n = 0; n < nCalls; ++n) {
        SCOPED_TRACE(std::string(scenario.name) + ", " + kind + " " + std::to_string(n));
        GameState before;
        Bytes oldBytes, newBytes;
        const std::string folder = Prepare(scenario, before, oldBytes, newBytes);
        CAgiGame game;
        ASSERT_TRUE(game.Open(folder));
        GameSaveOutcome outcome;
        bool bRaised = false;
        std::string failedFile;
        {
          CCallFaults faults;
          faults.FailAt(kind, n, CALL_ERRORS.at(kind));
          try {
            outcome = game.SavePicture(scenario.nPicture, newBytes);
          } catch (const CFileException&) {
            bRaised = true;
          }
          EXPECT_EQ(faults.GetFailedKind(), kind) << "the failure never happened";
          failedFile = faults.GetFailedFile();
        }
        EXPECT_EQ(DescribeDamage(folder, before, scenario.nPicture, oldBytes, newBytes), "");
        ExpectWholeAfterFailure(folder, before, scenario, failedFile, !bRaised && outcome.status == GameSaveStatus::saved,
                                !bRaised && outcome.status == GameSaveStatus::refused, outcome.message);
      }
    }
  }
}

// The child: one save of a scenario into the game its parent names, ended at the step named.
TEST(GameSaveCallFaultChild, SaveEndedAtAStep) {
  const std::string folder = ChildVariable("QUORVEL_SAVE_FOLDER");
  if (folder.empty()) GTEST_SKIP() << "run by AProcessTerminatedAtEveryStepOfASaveLeavesTheGameWhole";
  const FaultScenario& scenario = FAULT_SCENARIOS[std::stoi(ChildVariable("QUORVEL_SAVE_SCENARIO"))];
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  const Bytes newBytes = WithFills(game.ReadPicture(scenario.nPicture).bytes, scenario.nCommands);
  CCallFaults faults;
  faults.TerminateAtStep(std::stoi(ChildVariable("QUORVEL_SAVE_STEP")));
  EXPECT_EQ(game.SavePicture(scenario.nPicture, newBytes).status, GameSaveStatus::saved);
}

// The child is terminated just before its n-th step; the parent reads the
// game back, and its own save then finds the game whole and removes what the
// child left.
TEST_F(GameSaveCallFaultTest, AProcessTerminatedAtEveryStepOfASaveLeavesTheGameWhole) {
  for (int nScenario = 0; nScenario < 4; ++nScenario) {
    const FaultScenario& scenario = FAULT_SCENARIOS[nScenario];
    int nSteps = 0;
    CountCalls(scenario, &nSteps);
    ASSERT_GT(nSteps, 0);
    for (int nStep = 0; nStep <= nSteps; ++nStep) {
      SCOPED_TRACE(std::string(scenario.name) + ", step " + std::to_string(nStep));
      GameState before;
      Bytes oldBytes, newBytes;
      const std::string folder = Prepare(scenario, before, oldBytes, newBytes);
      const long status = RunChildTest("GameSaveCallFaultChild.SaveEndedAtAStep",
                                       {{"QUORVEL_SAVE_FOLDER", folder},
                                        {"QUORVEL_SAVE_SCENARIO", std::to_string(nScenario)},
                                        {"QUORVEL_SAVE_STEP", std::to_string(nStep)}});
      EXPECT_EQ(status, nStep < nSteps ? static_cast<long>(CCallFaults::TERMINATED_STATUS) : 0);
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
