// Every game of the collection that the build names, and version 3 games
// made from its two GPL games: every picture reads back as its picture file,
// saving each unchanged leaves the files as they were, and saving each with
// one copy more keeps every other resource byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "model/agi_game.h"
#include "model/pic_command_list.h"
#include "model/picture_size.h"
#include "tests/support/game_fixtures.h"

#ifndef QUORVEL_CORPUS_ROOT
#error "QUORVEL_CORPUS_ROOT must name the collection holding games/ and pictures/"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path CORPUS_ROOT = QUORVEL_CORPUS_ROOT;
const char* const GPL_GAMES[] = {"countryoforigin", "buddhies"};

enum class Form { asStored, version3, version3Packed };

struct CorpusGame {
  std::string name;  // of its folders under games/ and pictures/
  Form form;
};

std::vector<CorpusGame> ListCorpusGames() {
  std::vector<CorpusGame> games;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(CORPUS_ROOT / "games", error)) {
    if (entry.is_directory()) games.push_back({entry.path().filename().string(), Form::asStored});
  }
  std::sort(games.begin(), games.end(), [](const CorpusGame& a, const CorpusGame& b) { return a.name < b.name; });
  for (const char* name : GPL_GAMES) {
    games.push_back({name, Form::version3});
    games.push_back({name, Form::version3Packed});
  }
  return games;
}

std::string NameOf(const ::testing::TestParamInfo<CorpusGame>& info) {
  const char* const suffixes[] = {"", "_v3", "_v3packed"};
  return info.param.name + suffixes[static_cast<int>(info.param.form)];
}

// The picture numbers that pictures/<game>/ holds, with their bytes.
std::map<int, Bytes> ReadPictureFiles(const std::string& game) {
  std::map<int, Bytes> pictures;
  for (const auto& entry : fs::directory_iterator(CORPUS_ROOT / "pictures" / game)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("picture.")) pictures[std::stoi(name.substr(8))] = ReadFileBytes(entry.path().string());
  }
  return pictures;
}

// The list with a copy of its first command that can be copied in place;
// without one, with an end command more.
Bytes WithOneCopyMore(CPicCommandList& list) {
  for (std::int32_t i = 0; i < list.GetCommandCount(); ++i) {
    if (list.RepeatCommand(i, i + 1, 0, 0, 0, 159, 0, 167)) return list.GetBytes();
  }
  Bytes bytes = list.GetBytes();
  bytes.push_back(0xFF);
  return bytes;
}

class GameCorpusTest : public ::testing::TestWithParam<CorpusGame> {
protected:
  // A copy of the game in a folder of its own, in the form the test asks for.
  std::string CopyOfGame() {
    const std::string source = (CORPUS_ROOT / "games" / GetParam().name).string();
    if (GetParam().form == Form::asStored) return CopyGame(source, m_folder, "game");
    const ReferenceGame game = ReferenceGame::Read(source).ToVersion3("QV", GetParam().form == Form::version3Packed);
    return WriteGame(m_folder, "game", game);
  }

  CTempFolder m_folder;
};

TEST_P(GameCorpusTest, EveryPictureReadsBackAsItsPictureFile) {
  const std::map<int, Bytes> expected = ReadPictureFiles(GetParam().name);
  CAgiGame game;
  std::string reason;
  ASSERT_TRUE(game.Open(CopyOfGame(), &reason)) << reason;
  std::set<int> readable;
  for (const GamePictureEntry& entry : game.GetPictures()) {
    if (entry.IsReadable()) readable.insert(entry.nNumber);
    const GamePictureRead read = game.ReadPicture(entry.nNumber);
    EXPECT_EQ(read.bRead, entry.IsReadable()) << entry.nNumber << ": " << read.reason;
    if (!read.bRead) continue;
    ASSERT_TRUE(expected.count(entry.nNumber)) << "picture " << entry.nNumber << " has no picture file";
    EXPECT_EQ(read.bytes, expected.at(entry.nNumber)) << "picture " << entry.nNumber;
    EXPECT_EQ(entry.nSize, static_cast<std::int32_t>(read.bytes.size())) << "picture " << entry.nNumber;
    CPicCommandList list;
    ASSERT_TRUE(game.LoadPicture(entry.nNumber, list)) << entry.nNumber;
    EXPECT_EQ(list.GetBytes(), read.bytes) << entry.nNumber;
  }
  std::set<int> files;
  for (const auto& [nNumber, bytes] : expected) files.insert(nNumber);
  EXPECT_EQ(readable, files);
}

TEST_P(GameCorpusTest, SavingEveryPictureUnchangedLeavesTheFilesAsTheyWere) {
  const std::string folder = CopyOfGame();
  const auto files = ReadAllFiles(folder);
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  for (const GamePictureEntry& entry : game.GetPictures()) {
    CPicCommandList list;
    if (!game.LoadPicture(entry.nNumber, list)) continue;
    const GameSaveOutcome outcome = game.SavePicture(entry.nNumber, list);
    EXPECT_EQ(outcome.status, GameSaveStatus::unchanged) << entry.nNumber << ": " << outcome.message;
  }
  EXPECT_EQ(ReadAllFiles(folder), files);
}

TEST_P(GameCorpusTest, SavingEveryPictureWithOneCopyMoreKeepsEveryOtherResource) {
  const std::string folder = CopyOfGame();
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  for (const GamePictureEntry& entry : std::vector<GamePictureEntry>(game.GetPictures())) {
    CPicCommandList list;
    if (!game.LoadPicture(entry.nNumber, list)) continue;
    const Bytes bytes = WithOneCopyMore(list);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    const GameSaveOutcome outcome = game.SavePicture(entry.nNumber, bytes);
    const ReferenceSnapshot after = SnapshotEntries(folder);
    if (!FitsInAgiGame(static_cast<std::int64_t>(bytes.size()))) {
      EXPECT_EQ(outcome.status, GameSaveStatus::refused) << entry.nNumber;
      EXPECT_EQ(after, before) << entry.nNumber;
      continue;
    }
    ASSERT_EQ(outcome.status, GameSaveStatus::saved) << entry.nNumber << ": " << outcome.message;
    EXPECT_EQ(DescribeOtherChanges(before, after, entry.nNumber), "") << entry.nNumber;
    EXPECT_EQ(game.ReadPicture(entry.nNumber).bytes, bytes) << entry.nNumber;
    // Packed stays packed where packing gives the bytes back.
    EXPECT_EQ(outcome.bPacked, entry.bPacked && PackReferencePicture(bytes).has_value()) << entry.nNumber;
  }
}

INSTANTIATE_TEST_SUITE_P(Collection, GameCorpusTest, ::testing::ValuesIn(ListCorpusGames()), NameOf);

// Says which collection the run used; every game of pictures/ has its folder under games/.
TEST(GameCollectionTest, CollectionIsThere) {
  std::set<std::string> games, pictures;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(CORPUS_ROOT / "games", error)) games.insert(entry.path().filename());
  for (const auto& entry : fs::directory_iterator(CORPUS_ROOT / "pictures", error)) {
    pictures.insert(entry.path().filename());
  }
  std::printf("game collection: %s, %zu games\n", (CORPUS_ROOT / "games").string().c_str(), games.size());
  RecordProperty("games", static_cast<int>(games.size()));
  for (const char* name : GPL_GAMES) EXPECT_TRUE(games.count(name)) << name;
  EXPECT_EQ(games, pictures);
}

}  // namespace
