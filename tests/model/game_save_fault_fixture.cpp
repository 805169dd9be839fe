#include "tests/model/game_save_fault_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "model/agi_game.h"

namespace fs = std::filesystem;

const FaultScenario FAULT_SCENARIOS[4] = {
    {"version 2, into free room", 2, false, 2, 1},
    {"version 2, appended", 2, false, 5, 40},
    {"version 3 packed, into free room", 3, true, 2, 1},
    {"version 3 packed, appended", 3, true, 5, 40},
};

std::string LeftoverName(int nVersion) { return nVersion == 3 ? ".XYDIR.quorvel-4711" : ".PICDIR.quorvel-4711"; }

namespace {

bool IsQuorvelFile(const std::string& name) {
  return name == CGameFiles::SAVE_LOCK_NAME || name.find(".quorvel-") != std::string::npos;
}

}  // namespace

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

void ExpectWholeAfterFailure(const std::string& folder, const GameState& before, const FaultScenario& scenario,
                             const std::string& failedFile, bool bSaved, bool bRefused, const std::string& message) {
  const GameState after = ReadState(folder);
  EXPECT_EQ(after.names, before.names) << "a file was left behind or lost";
  // A failure while the record went into its VOL file leaves that file as long as it was.
  if (!bSaved && failedFile.find("VOL.") != std::string::npos) {
    EXPECT_EQ(after.volSizes, before.volSizes) << failedFile;
  }
  if (bRefused) EXPECT_EQ(after.files, before.files) << message;
  // No new file of this save is left; the leftover goes unless removing it failed.
  for (const std::string& name : after.quorvelNames) {
    if (name == CGameFiles::SAVE_LOCK_NAME || name == LeftoverName(scenario.nVersion)) continue;
    ADD_FAILURE() << name << " was left behind";
  }
}

std::string GameSaveFaultFixture::Prepare(const FaultScenario& scenario, GameState& state, Bytes& oldBytes,
                                          Bytes& newBytes) {
  const std::string folder =
      WriteSmallGame(m_folder, "game" + std::to_string(m_nGames++), scenario.nVersion, scenario.bPacked);
  std::ofstream(fs::path(folder) / LeftoverName(scenario.nVersion), std::ios::binary) << "half a directory";
  state = ReadState(folder);
  CAgiGame game;
  game.Open(folder);
  oldBytes = game.ReadPicture(scenario.nPicture).bytes;
  newBytes = WithFills(oldBytes, scenario.nCommands);
  return folder;
}
