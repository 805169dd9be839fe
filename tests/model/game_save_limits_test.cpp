// The save's limits and refusals: a picture too large for a game, a game
// without VOL room, a record just below the reach of an offset, read-only
// files (a read-only attribute on Windows), a picture not listed. Folders
// and directory files that permissions close stand in a POSIX file of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/agi_game.h"
#include "model/number_text.h"
#include "model/pic_command_list.h"
#include "tests/model/game_save_test_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const CANNOT_WRITE = "Unable to open file for writing";

TEST_F(GameSaveTest, APictureTooLargeForAGameIsRefusedWithNothingWritten) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    const auto files = ReadAllFiles(folder);
    Bytes bytes(65536, 0x01);
    bytes.front() = 0xF7;
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const std::string message =
        "The picture is 65,536 bytes long. An AGI game can hold a picture of at most 65,535 bytes. "
        "The picture was not saved into the game.";
    GameSaveOutcome outcome = game.SavePicture(2, bytes);
    EXPECT_EQ(outcome.status, GameSaveStatus::refused);
    EXPECT_EQ(outcome.message, message);
    CPicCommandList list;
    ASSERT_TRUE(list.LoadFromBytes(bytes));
    outcome = game.SavePicture(2, list);
    EXPECT_EQ(outcome.status, GameSaveStatus::refused);
    EXPECT_EQ(outcome.message, message);
    EXPECT_EQ(ReadAllFiles(folder), files);

    bytes.pop_back();
    outcome = game.SavePicture(2, bytes);
    EXPECT_EQ(outcome.status, GameSaveStatus::saved) << outcome.message;
    EXPECT_EQ(ReadGamePicture(folder, 2), bytes);
  }
}

// Sound fillers, the last records of each VOL file, leave no room below 2^20:
// VOL.0 runs past it, VOL.1 to nVol1Length. The last filler of each is 2,000
// bytes, so that it starts where an entry reaches.
ReferenceGame MakeFullGame(int nVersion, std::int64_t nVol1Length) {
  ReferenceGame game = MakeSmallGame(nVersion);
  const int nHeader = nVersion == 3 ? 7 : 5;
  for (int nVol = 0; nVol < 2; ++nVol) {
    std::int64_t nLength = nVol == 0 ? (1 << 20) + 100 : nVol1Length;
    for (const auto& resources : game.resources) {
      for (const auto& [nNumber, resource] : resources) {
        if ((resource.nVolByte & 0x0F) == nVol) nLength -= nHeader + static_cast<std::int64_t>(resource.stored.size());
      }
    }
    for (int nFiller = 20 + 40 * nVol; nLength > 0; ++nFiller) {
      const std::int64_t nData = nLength - nHeader > 65535 ? std::min<std::int64_t>(65535, nLength - nHeader - 2000)
                                                           : nLength - nHeader;
      game.resources[3][nFiller] = {static_cast<std::uint8_t>(nVol), static_cast<int>(nData),
                                    Bytes(static_cast<std::size_t>(nData), 0xAB)};
      nLength -= nHeader + nData;
    }
  }
  return game;
}

TEST_F(GameSaveTest, AGameWithNoVolRoomLeftRefusesWithNothingWritten) {
  for (int nVersion : {2, 3}) {
    SCOPED_TRACE(nVersion);
    const std::string folder = WriteGame(m_folder, "full" + std::to_string(nVersion), MakeFullGame(nVersion, 1 << 20));
    // A VOL file past VOL.15 belongs to no directory entry's reach.
    const std::string vol16 = SmallGameVolPath(folder, nVersion, 16);
    std::ofstream(vol16).put('x');
    const auto files = ReadAllFiles(folder);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes bytes = WithFills(game.ReadPicture(5).bytes, 20);
    const GameSaveOutcome outcome = game.SavePicture(5, bytes);
    EXPECT_EQ(outcome.status, GameSaveStatus::refused);
    const int nRecord = (nVersion == 3 ? 7 : 5) + static_cast<int>(bytes.size());
    EXPECT_EQ(outcome.message, "The game has no room left for the picture's record of " + std::to_string(nRecord) +
                                   " bytes: no free stretch of its VOL files is that large, and none of them has "
                                   "free room at its end below 1,048,576 bytes, the furthest a record can start. "
                                   "The picture was not saved into the game.");
    EXPECT_EQ(ReadAllFiles(folder), files);
  }
}

// VOL.1 ends 10 bytes short of 2^20: the record starts there and runs past it.
TEST_F(GameSaveTest, ARecordMayStartJustBelowTheReachOfAnOffset) {
  for (int nVersion : {2, 3}) {
    SCOPED_TRACE(nVersion);
    const std::string folder =
        WriteGame(m_folder, "nearly" + std::to_string(nVersion), MakeFullGame(nVersion, (1 << 20) - 10));
    ASSERT_EQ(fs::file_size(SmallGameVolPath(folder, nVersion, 1)), (1u << 20) - 10);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes bytes = WithFills(game.ReadPicture(5).bytes, 20);
    const GameSaveOutcome outcome = game.SavePicture(5, bytes);
    ASSERT_EQ(outcome.status, GameSaveStatus::saved) << outcome.message;
    EXPECT_EQ(outcome.location, (ResourceLocation{1, (1 << 20) - 10}));
    EXPECT_EQ(ReadGamePicture(folder, 5), bytes);
    EXPECT_EQ(DescribeOtherChanges(before, SnapshotEntries(folder), 5), "");
  }
}

TEST_F(GameSaveTest, ReadOnlyFilesRefuseWithTheMessageAndNothingChanges) {
  const struct {
    const char* name;
    int nVersion;
    std::vector<std::string> readOnly;  // relative to the game's folder
  } cases[] = {
      {"PICDIR", 2, {"PICDIR"}},
      {"XYDIR", 3, {"XYDIR"}},
      {"the VOL files", 2, {"VOL.0", "VOL.1"}},
      {"the VOL files, version 3", 3, {"XYVOL.0", "XYVOL.1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = WriteSmallGame(m_folder, c.name, c.nVersion, true);
    for (const std::string& name : c.readOnly) fs::permissions(folder + "/" + name, fs::perms(0444));
    const auto files = ReadAllFiles(folder);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes stored = game.ReadPicture(2).bytes;
    EXPECT_EQ(game.SavePicture(2, stored).status, GameSaveStatus::unchanged);
    const GameSaveOutcome outcome = game.SavePicture(2, WithCommand(stored, {0xF8, 1, 1}));
    EXPECT_EQ(outcome.status, GameSaveStatus::refused);
    EXPECT_EQ(outcome.message, CANNOT_WRITE);
    EXPECT_EQ(ReadAllFiles(folder), files);
  }
}

TEST_F(GameSaveTest, APictureTheDirectoryDoesNotListIsRefused) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  const auto files = ReadAllFiles(folder);
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  for (int nNumber : {3, 6, 300, -1}) {
    const GameSaveOutcome outcome = game.SavePicture(nNumber, Bytes{0xFF});
    EXPECT_EQ(outcome.status, GameSaveStatus::refused);
    EXPECT_EQ(outcome.message, "Picture " + std::to_string(nNumber) +
                                   " is not listed in PICDIR. The picture was not saved into the game.");
  }
  EXPECT_EQ(ReadAllFiles(folder), files);
}

// Logic 9's entry points into the middle of its old record, where no
// signature is: the bytes behind it may belong to that entry, so VOL.0 keeps
// them all and the picture goes to the end of VOL.1.
TEST_F(GameSaveTest, BytesBehindAnEntryWithoutARecordAreKept) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  SetEntry(folder, 0, 9, {0x00, 0x00, 45});
  const Bytes vol0 = ReadFileBytes(folder + "/VOL.0");
  const auto nVol1 = static_cast<std::int32_t>(fs::file_size(folder + "/VOL.1"));
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  const GameSaveOutcome outcome = game.SavePicture(2, WithCommand(game.ReadPicture(2).bytes, {0xF8, 1, 1}));
  ASSERT_EQ(outcome.status, GameSaveStatus::saved) << outcome.message;
  EXPECT_EQ(outcome.location, (ResourceLocation{1, nVol1}));
  EXPECT_EQ(ReadFileBytes(folder + "/VOL.0"), vol0);
}

// Logic 3's entry points at nOffset of VOL.1.
void PointLogic3IntoVol1(const std::string& folder, std::int32_t nOffset) {
  constexpr int LOGICS = 0;
  SetEntry(folder, LOGICS, 3, {static_cast<std::uint8_t>(0x10 | (nOffset >> 16)),
                               static_cast<std::uint8_t>(nOffset >> 8), static_cast<std::uint8_t>(nOffset)});
}

// Picture 5 grown by 20 fills cannot be saved for want of room: the refusal
// names logic 3's entry (the clause), and no file changes.
void ExpectNoRoomBecauseOfLogic3(const std::string& folder, const std::string& clause) {
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  const auto files = ReadAllFiles(folder);
  const Bytes bytes = WithFills(game.ReadPicture(5).bytes, 20);
  const GameSaveOutcome outcome = game.SavePicture(5, bytes);
  EXPECT_EQ(outcome.status, GameSaveStatus::refused);
  EXPECT_EQ(outcome.message, "The game has no room left for the picture's record of " +
                                 std::to_string(5 + bytes.size()) + " bytes: the entry of logic 3 in LOGDIR points " +
                                 clause + ", so every byte behind that offset is kept for it, and no free stretch of "
                                 "the VOL files is that large. The picture was not saved into the game.");
  EXPECT_EQ(ReadAllFiles(folder), files);
}

// Logic 3's entry points past the end of VOL.1 (a copy cut short, say): the
// room behind it is kept, and with no other room the refusal names that
// entry rather than the reach of an offset.
TEST_F(GameSaveTest, AnEntryPastTheEndOfItsVolFileIsNamedWhenItTakesTheRoom) {
  // VOL.0 is full, and VOL.1 would have room at its end but for the entry.
  const std::int32_t nVol1 = (1 << 20) - 4000;
  const std::string folder = WriteGame(m_folder, "game", MakeFullGame(2, nVol1));
  const std::int32_t nPast = nVol1 + 100;
  PointLogic3IntoVol1(folder, nPast);
  ExpectNoRoomBecauseOfLogic3(folder, "to no whole record (offset " + FormatThousands(nPast) +
                                          " lies past the end of VOL.1 (" + FormatByteCount(nVol1) + "))");
}

// Logic 3's entry points 100 bytes into sound 60's record in VOL.1: the
// refusal names that entry and the record it points into.
TEST_F(GameSaveTest, AnEntryIntoAnotherRecordIsNamedWhenItTakesTheRoom) {
  const std::int32_t nVol1 = (1 << 20) - 4000;
  const std::string folder = WriteGame(m_folder, "game", MakeFullGame(2, nVol1));
  constexpr int SOUNDS = 3;
  const Bytes sound = SnapshotEntries(folder).at({SOUNDS, 60}).entry;
  ASSERT_EQ(sound[0] >> 4, 1) << "the first filler of VOL.1";
  const std::int32_t nSound = ((sound[0] & 0x0F) << 16) | (sound[1] << 8) | sound[2];
  const std::int32_t nInside = nSound + 100;
  PointLogic3IntoVol1(folder, nInside);
  ExpectNoRoomBecauseOfLogic3(folder, "into the record of sound 60 (offset " + FormatThousands(nInside) +
                                          " of VOL.1 lies 100 bytes inside that record, which begins at offset " +
                                          FormatThousands(nSound) + ")");
}

}  // namespace
