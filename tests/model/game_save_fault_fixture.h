#pragma once
// What the fault tables of game saves share on every system: the saves they
// make, the state of a game before, and the check that the game reads back
// whole after a save failed or was killed at one of its steps.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/game_fixtures.h"

// A save into free room (picture 2 grows by a command, into the 40 bytes
// logic 9 left) or one that appends (picture 5 grows past every free stretch).
struct FaultScenario {
  const char* name;
  int nVersion;
  bool bPacked;
  int nPicture;
  int nCommands;
};
extern const FaultScenario FAULT_SCENARIOS[4];

// What a save killed while it wrote the new directory file left beside it.
std::string LeftoverName(int nVersion);

struct GameState {
  ReferenceSnapshot entries;
  std::map<std::string, Bytes> files;
  std::map<std::string, std::uintmax_t> volSizes;
  std::vector<std::string> names;  // but for the lock file and the new files of saves
  std::vector<std::string> quorvelNames;
};

GameState ReadState(const std::string& folder);

// Empty when the game reads back whole: every other entry and record as
// before, the picture as either its old or its new bytes.
std::string DescribeDamage(const std::string& folder, const GameState& before, int nPicture, const Bytes& oldBytes,
                           const Bytes& newBytes);

// The checks after a save that failed, or said why it did not save: nothing
// lost, nothing of its own left behind. failedFile is the file the failure hit.
void ExpectWholeAfterFailure(const std::string& folder, const GameState& before, const FaultScenario& scenario,
                             const std::string& failedFile, bool bSaved, bool bRefused, const std::string& message);

class GameSaveFaultFixture : public ::testing::Test {
protected:
  // A fresh game of the scenario with a leftover beside its directory file,
  // its state, and the picture's old and new bytes.
  std::string Prepare(const FaultScenario& scenario, GameState& state, Bytes& oldBytes, Bytes& newBytes);

  CTempFolder m_folder;
  int m_nGames = 0;
};
