// Reading and saving pictures inside the collection's games, against the same
// pictures as plain files, measured in the same run; the summary prints the
// ratios. Games and pictures are copied to the benchmark folder first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "fastest_round.h"
#include "model/agi_game.h"
#include "model/pic_command_list.h"
#include "tests/support/game_fixtures.h"

#ifndef QUORVEL_CORPUS_ROOT
#error "QUORVEL_CORPUS_ROOT must name the collection's root, with games/ and pictures/"
#endif

namespace {

namespace fs = std::filesystem;

// The sample's larger game, there in every collection.
const char* const SAVED_GAME = "countryoforigin";

struct CGameCopies {
  std::vector<std::string> games;
  std::vector<std::string> pictureFiles;
};

// Every game with its pictures as files, copied once.
const CGameCopies& GetGameCopies() {
  static const CGameCopies s_copies = [] {
    CGameCopies copies;
    const fs::path root(QUORVEL_CORPUS_ROOT);
    std::error_code error;
    std::vector<fs::path> games;
    for (const auto& entry : fs::directory_iterator(root / "games", error)) games.push_back(entry.path());
    std::sort(games.begin(), games.end());
    for (const fs::path& game : games) {
      copies.games.push_back(CopyGame(game.string(), GetBenchFolder(), "game-" + game.filename().string()));
      for (const auto& entry : fs::directory_iterator(root / "pictures" / game.filename(), error)) {
        if (!entry.path().filename().string().starts_with("picture.")) continue;
        const fs::path file = GetBenchFolder().PathOf("file-" + game.filename().string() + "-" +
                                                      entry.path().filename().string());
        fs::copy_file(entry.path(), file, fs::copy_options::overwrite_existing);
        copies.pictureFiles.push_back(file.string());
      }
    }
    return copies;
  }();
  return s_copies;
}

// Opening each game, listing its pictures and loading every one into a list.
void BM_ReadGamePictures(benchmark::State& state) {
  const CGameCopies& copies = GetGameCopies();
  CPicCommandList list;
  std::int64_t nPictures = 0;
  for (auto _ : state) {
    nPictures = 0;
    for (const std::string& folder : copies.games) {
      CAgiGame game;
      if (!game.Open(folder)) state.SkipWithError(("cannot open " + folder).c_str());
      for (const GamePictureEntry& entry : game.GetPictures()) nPictures += game.LoadPicture(entry.nNumber, list);
    }
  }
  state.counters["pictures"] = static_cast<double>(nPictures);
}
BENCHMARK(BM_ReadGamePictures)->Apply(RunFastestOfRounds);

// The yardstick: the same pictures loaded from files of their own.
void BM_ReadPictureFiles(benchmark::State& state) {
  const CGameCopies& copies = GetGameCopies();
  CPicCommandList list;
  std::int64_t nPictures = 0;
  for (auto _ : state) {
    nPictures = 0;
    for (const std::string& path : copies.pictureFiles) nPictures += list.LoadFromFile(path);
  }
  state.counters["pictures"] = static_cast<double>(nPictures);
}
BENCHMARK(BM_ReadPictureFiles)->Apply(RunFastestOfRounds);

// The largest picture of the game, and the same with a copy of its first
// command that can be copied in place.
struct CSavedPicture {
  std::int32_t nNumber = -1;
  Bytes bytes[2];
};

bool OpenSavedGame(CAgiGame& game) {
  GetGameCopies();
  return game.Open(GetBenchFolder().PathOf(std::string("game-") + SAVED_GAME));
}

CSavedPicture MakeSavedPicture(CAgiGame& game) {
  CSavedPicture picture;
  std::int32_t nLargest = 0;
  for (const GamePictureEntry& entry : game.GetPictures()) {
    if (!entry.IsReadable() || entry.nSize <= nLargest) continue;
    nLargest = entry.nSize;
    picture.nNumber = entry.nNumber;
  }
  CPicCommandList list;
  if (!game.LoadPicture(picture.nNumber, list)) return {};
  picture.bytes[0] = list.GetBytes();
  for (std::int32_t i = 0; i < list.GetCommandCount() && !list.RepeatCommand(i, i + 1, 0, 0, 0, 159, 0, 167); ++i) {
  }
  picture.bytes[1] = list.GetBytes();
  return picture;
}

// Chosen once, before the first save, so that both benchmarks save the same bytes.
const CSavedPicture& ChooseSavedPicture(CAgiGame& game) {
  static const CSavedPicture s_picture = MakeSavedPicture(game);
  return s_picture;
}

// Each save writes the other of the two forms, also across the benchmark's
// runs of this function, so every save writes. No other save holds the game,
// so the lock is taken at once; the checks of the directories and of the
// picture as last saved are made as in the product.
void BM_SaveIntoGame(benchmark::State& state) {
  CAgiGame game;
  if (!OpenSavedGame(game)) return state.SkipWithError("cannot open the game");
  const CSavedPicture& picture = ChooseSavedPicture(game);
  const ContentFingerprint forms[2] = {CFingerprintBuilder::Of(picture.bytes[0]),
                                       CFingerprintBuilder::Of(picture.bytes[1])};
  static int s_nRound = 0;
  // The form stored now is the one the first save expects.
  if (game.ReadPicture(picture.nNumber).bytes != picture.bytes[s_nRound % 2]) ++s_nRound;
  for (auto _ : state) {
    const int nForm = ++s_nRound % 2;
    const GameSaveOutcome outcome = game.SavePicture(picture.nNumber, picture.bytes[nForm], forms[1 - nForm]);
    if (outcome.status != GameSaveStatus::saved) state.SkipWithError("the save wrote nothing");
  }
  state.counters["bytes"] = static_cast<double>(picture.bytes[0].size());
}
BENCHMARK(BM_SaveIntoGame)->Apply(RunFastestOfRounds);

// The yardstick: the same picture saved durably to a file of its own, as the
// product saves one, over the file it last saved.
void BM_SavePictureFile(benchmark::State& state) {
  CAgiGame game;
  if (!OpenSavedGame(game)) return state.SkipWithError("cannot open the game");
  const CSavedPicture& picture = ChooseSavedPicture(game);
  CPicCommandList lists[2];
  for (int i = 0; i < 2; ++i) lists[i].LoadFromBytes(picture.bytes[i]);
  const std::string path = GetBenchFolder().PathOf("saved-picture");
  std::optional<ContentFingerprint> last;
  int nRound = 0;
  for (auto _ : state) {
    const PictureFileSave saved = lists[++nRound % 2].SaveToFileOver(path, last);
    if (saved.status != PictureFileSaveStatus::saved) state.SkipWithError("save failed");
    last = saved.written;
  }
  state.counters["bytes"] = static_cast<double>(picture.bytes[0].size());
}
BENCHMARK(BM_SavePictureFile)->Apply(RunFastestOfRounds);

}  // namespace
