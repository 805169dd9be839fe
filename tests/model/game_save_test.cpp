// Saving a picture into a game: each guarantee of the save on games written
// by the tests, in version 2 and in version 3 packed and as it is.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "model/agi_game.h"
#include "model/pic_command_list.h"
#include "tests/model/game_save_test_fixture.h"

namespace {

namespace fs = std::filesystem;

struct FileTimes {
  std::map<std::string, std::pair<long long, long long>> times;
  bool operator==(const FileTimes&) const = default;
};

FileTimes ReadTimes(const std::string& folder) {
  FileTimes result;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto since = fs::last_write_time(entry.path()).time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    result.times[entry.path().filename().string()] = {
        static_cast<long long>(seconds.count()),
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count())};
  }
  return result;
}


TEST_F(GameSaveTest, SavingTheStoredBytesWritesNothing) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    const auto files = ReadAllFiles(folder);
    const FileTimes times = ReadTimes(folder);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    for (const GamePictureEntry& entry : game.GetPictures()) {
      CPicCommandList list;
      ASSERT_TRUE(game.LoadPicture(entry.nNumber, list));
      const GameSaveOutcome outcome = game.SavePicture(entry.nNumber, list);
      EXPECT_EQ(outcome.status, GameSaveStatus::unchanged) << entry.nNumber << ": " << outcome.message;
      EXPECT_EQ(outcome.message, "");
    }
    EXPECT_EQ(ReadAllFiles(folder), files);
    EXPECT_EQ(ReadTimes(folder), times);
  }
}

// The 40 bytes (42 in version 3) that logic 9 left behind logic 0 in VOL.0
// take the grown picture 2, so no VOL file grows.
TEST_F(GameSaveTest, ChangedPictureGoesIntoFreeRoomAndNothingElseChanges) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    const std::int64_t nVolSize = TotalVolSize(folder);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes bytes = WithCommand(game.ReadPicture(2).bytes, {0xF8, 0x30, 0x40});
    const GameSaveOutcome outcome = game.SavePicture(2, bytes);
    ASSERT_EQ(outcome.status, GameSaveStatus::saved) << outcome.message;
    const ResourceLocation freeRoom{0, variant.nVersion == 3 ? 37 : 35};
    EXPECT_EQ(outcome.location, freeRoom);
    EXPECT_EQ(EntryOf(folder, REFERENCE_PICTURES, 2), freeRoom);
    EXPECT_EQ(game.FindPicture(2)->location, freeRoom);
    EXPECT_EQ(game.FindPicture(2)->nSize, static_cast<std::int32_t>(bytes.size()));
    EXPECT_EQ(TotalVolSize(folder), nVolSize);
    EXPECT_EQ(DescribeOtherChanges(before, SnapshotEntries(folder), 2), "");
    EXPECT_EQ(ReadGamePicture(folder, 2), bytes);
    EXPECT_EQ(ReferenceGame::Read(folder).resources[REFERENCE_PICTURES].at(2).nVolByte >> 7, variant.bPacked);
  }
}

// Picture 5 grown past every free stretch goes behind the last record of
// VOL.1, the last VOL file; VOL.0 stays as it was.
TEST_F(GameSaveTest, PictureTooLargeForAnyFreeStretchGoesToTheEndOfTheLastVolFile) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    const Bytes vol0 = ReadFileBytes(SmallGameVolPath(folder, variant.nVersion, 0));
    const auto nVol1 = static_cast<std::int32_t>(fs::file_size(SmallGameVolPath(folder, variant.nVersion, 1)));
    const Bytes bytes = WithFills(ReadGamePicture(folder, 5), 40);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const GameSaveOutcome outcome = game.SavePicture(5, bytes);
    ASSERT_EQ(outcome.status, GameSaveStatus::saved) << outcome.message;
    EXPECT_EQ(outcome.location, (ResourceLocation{1, nVol1}));
    EXPECT_EQ(ReadFileBytes(SmallGameVolPath(folder, variant.nVersion, 0)), vol0);
    EXPECT_EQ(DescribeOtherChanges(before, SnapshotEntries(folder), 5), "");
    EXPECT_EQ(ReadGamePicture(folder, 5), bytes);
  }
}

// A hundred saves of one picture, each variant a test of its own so that they
// run side by side. Every save of the second half opens the game afresh, as
// a new run of the program would.
class GameGrowthTest : public ::testing::TestWithParam<GameVariant> {
protected:
  CTempFolder m_folder;
};

TEST_P(GameGrowthTest, HundredSavesGrowTheVolFilesByAtMostThreeTimesTheLargestRecord) {
  const GameVariant& variant = GetParam();
  const struct {
    const char* name;
    int (*nCommands)(int nSave);
  } patterns[] = {
      {"growing", [](int n) { return n; }},
      {"shrinking", [](int n) { return 100 - n; }},
      {"alternating", [](int n) { return n % 2 == 0 ? 90 : 5 + n % 7; }},
      {"scattered", [](int n) { return (n * 37) % 101; }},
  };
  for (const auto& pattern : patterns) {
    SCOPED_TRACE(pattern.name);
    const std::string folder = WriteSmallGame(m_folder, pattern.name, variant.nVersion, variant.bPacked);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    const std::int64_t nVolSize = TotalVolSize(folder);
    const Bytes original = ReadGamePicture(folder, 2);
    std::size_t nLargestRecord = 0;
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    for (int nSave = 0; nSave < 100; ++nSave) {
      Bytes bytes = original;
      for (int i = 0; i < pattern.nCommands(nSave); ++i) bytes = WithCommand(bytes, {0xF8, static_cast<std::uint8_t>(i), 7});
      if (nSave >= 50) {
        ASSERT_TRUE(game.Open(folder));
      }
      const GameSaveOutcome outcome = game.SavePicture(2, bytes);
      ASSERT_NE(outcome.status, GameSaveStatus::refused) << outcome.message;
      nLargestRecord = std::max(nLargestRecord, SnapshotEntries(folder).at({REFERENCE_PICTURES, 2}).record.size());
      ASSERT_EQ(ReadGamePicture(folder, 2), bytes) << nSave;
    }
    EXPECT_LE(TotalVolSize(folder) - nVolSize, static_cast<std::int64_t>(3 * nLargestRecord));
    EXPECT_EQ(DescribeOtherChanges(before, SnapshotEntries(folder), 2), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, GameGrowthTest, ::testing::ValuesIn(GAME_VARIANTS),
                         [](const ::testing::TestParamInfo<GameVariant>& info) {
                           return std::string(info.param.nVersion == 2 ? "Version2"
                                              : info.param.bPacked    ? "Version3Packed"
                                                                      : "Version3");
                         });

// Between two saves another program moves picture 5 and logic 0 to new
// records at the ends of the VOL files; both moves survive the second save.
TEST_F(GameSaveTest, AnotherProgramsChangesBetweenSavesSurvive) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes first = WithCommand(game.ReadPicture(1).bytes, {0xF8, 1, 1});
    ASSERT_EQ(game.SavePicture(1, first).status, GameSaveStatus::saved);

    const int nHeader = variant.nVersion == 3 ? 7 : 5;
    const auto moveToEnd = [&](int nType, int nNumber, int nVol, const Bytes& data) {
      const std::string vol = SmallGameVolPath(folder, variant.nVersion, nVol);
      const auto nOffset = static_cast<std::size_t>(fs::file_size(vol));
      const auto nLength = static_cast<std::uint8_t>(data.size());
      Bytes record = nHeader == 7 ? Bytes{0x12, 0x34, static_cast<std::uint8_t>(nVol), nLength, 0, nLength, 0}
                                  : Bytes{0x12, 0x34, static_cast<std::uint8_t>(nVol), nLength, 0};
      record.insert(record.end(), data.begin(), data.end());
      PatchFile(vol, nOffset, record);
      SetEntry(folder, nType, nNumber,
               {static_cast<std::uint8_t>(nVol << 4 | nOffset >> 16), static_cast<std::uint8_t>(nOffset >> 8),
                static_cast<std::uint8_t>(nOffset)});
    };
    moveToEnd(REFERENCE_PICTURES, 5, 1, {0xF0, 0x02, 0xF8, 0x50, 0x50, 0xFF});
    moveToEnd(0, 0, 0, Bytes(50, 0x77));
    const ReferenceSnapshot changed = SnapshotEntries(folder);

    const Bytes second = WithCommand(first, Bytes(30, 0x05));
    ASSERT_EQ(game.SavePicture(1, second).status, GameSaveStatus::saved);
    EXPECT_EQ(DescribeOtherChanges(changed, SnapshotEntries(folder), 1), "");
    EXPECT_EQ(ReadGamePicture(folder, 5), (Bytes{0xF0, 0x02, 0xF8, 0x50, 0x50, 0xFF}));
    EXPECT_EQ(ReadGamePicture(folder, 1), second);
  }
}

TEST_F(GameSaveTest, PackedPicturesStayPackedWhenPackingGivesTheSameBytes) {
  const Bytes picture2 = {0xF0, 0x0C, 0xF2, 0x03, 0xF6, 0x01, 0x02, 0x30, 0x40, 0xF1, 0xFF};
  const struct {
    const char* name;
    bool bStoredPacked;
    Bytes bytes;
    bool bSavedPacked;
  } cases[] = {
      {"a changed colour", true, {0xF0, 0x0D, 0xF2, 0x03, 0xF6, 0x01, 0x02, 0x30, 0x40, 0xF1, 0xFF}, true},
      {"a colour above 15", true, {0xF0, 0x1D, 0xF2, 0x03, 0xF6, 0x01, 0x02, 0x30, 0x40, 0xF1, 0xFF}, false},
      {"F0 without its colour", true, {0xF0, 0xF2, 0x03, 0xF6, 0x01, 0x02, 0x30, 0x40, 0xF1, 0xFF}, false},
      {"F2 at the very end", true, {0xF0, 0x0C, 0xF6, 0x01, 0x02, 0x30, 0x40, 0xF2}, false},
      {"stored as it is", false, {0xF0, 0x0D, 0xF2, 0x03, 0xF6, 0x01, 0x02, 0x30, 0x40, 0xF1, 0xFF}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = WriteSmallGame(m_folder, c.name, 3, c.bStoredPacked);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    ASSERT_EQ(game.ReadPicture(2).bytes, picture2);
    const GameSaveOutcome outcome = game.SavePicture(2, c.bytes);
    ASSERT_EQ(outcome.status, GameSaveStatus::saved) << outcome.message;
    EXPECT_EQ(outcome.bPacked, c.bSavedPacked);
    EXPECT_EQ(game.FindPicture(2)->bPacked, c.bSavedPacked);
    const ReferenceResource stored = ReferenceGame::Read(folder).resources[REFERENCE_PICTURES].at(2);
    EXPECT_EQ((stored.nVolByte & 0x80) != 0, c.bSavedPacked);
    EXPECT_EQ(stored.stored, c.bSavedPacked ? *PackReferencePicture(c.bytes) : c.bytes);
    EXPECT_EQ(stored.nExpandedLength, static_cast<int>(c.bytes.size()));
    EXPECT_EQ(ReadGamePicture(folder, 2), c.bytes);
  }
}

}  // namespace
