// Saving a picture into a game: each guarantee of the save on games written
// by the tests, in version 2 and in version 3 packed and as it is.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/agi_game.h"
#include "model/pic_command_list.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/message_box_recorder.h"

namespace {

namespace fs = std::filesystem;

const char* const CANNOT_WRITE = "Unable to open file for writing";

struct Variant {
  const char* name;
  int nVersion;
  bool bPacked;
};
const Variant VARIANTS[] = {{"version 2", 2, false}, {"version 3", 3, false}, {"version 3 packed", 3, true}};

// The picture with one command more in front of its end.
Bytes WithCommand(const Bytes& picture, const Bytes& command) {
  Bytes bytes = picture;
  bytes.insert(bytes.end() - 1, command.begin(), command.end());
  return bytes;
}

// The picture with nFills fills more in front of its end.
Bytes WithFills(Bytes bytes, int nFills) {
  for (int i = 0; i < nFills; ++i) bytes = WithCommand(bytes, {0xF8, static_cast<std::uint8_t>(i), 0x40});
  return bytes;
}

Bytes ReadPicture(const std::string& folder, int nNumber) {
  CAgiGame game;
  if (!game.Open(folder)) return {};
  return game.ReadPicture(nNumber).bytes;
}

std::string VolPath(const std::string& folder, int nVersion, int nVol) {
  return folder + (nVersion == 3 ? "/XYVOL." : "/VOL.") + std::to_string(nVol);
}

struct FileTimes {
  std::map<std::string, std::pair<long, long>> times;
  bool operator==(const FileTimes&) const = default;
};

FileTimes ReadTimes(const std::string& folder) {
  FileTimes result;
  for (const auto& entry : fs::directory_iterator(folder)) {
    struct stat status {};
    stat(entry.path().c_str(), &status);
    result.times[entry.path().filename().string()] = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
  }
  return result;
}

class GameSaveTest : public ::testing::Test {
protected:
  void TearDown() override { EXPECT_TRUE(m_boxes.GetTexts().empty()) << "the game layer showed a message box"; }

  std::string WriteVariant(const Variant& variant, const std::string& name) {
    return WriteSmallGame(m_folder, name, variant.nVersion, variant.bPacked);
  }

  CTempFolder m_folder;
  CMessageBoxRecorder m_boxes;
};

TEST_F(GameSaveTest, SavingTheStoredBytesWritesNothing) {
  for (const Variant& variant : VARIANTS) {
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
  for (const Variant& variant : VARIANTS) {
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
    EXPECT_EQ(ReadPicture(folder, 2), bytes);
    EXPECT_EQ(ReferenceGame::Read(folder).resources[REFERENCE_PICTURES].at(2).nVolByte >> 7, variant.bPacked);
  }
}

// Picture 5 grown past every free stretch goes behind the last record of
// VOL.1, the last VOL file; VOL.0 stays as it was.
TEST_F(GameSaveTest, PictureTooLargeForAnyFreeStretchGoesToTheEndOfTheLastVolFile) {
  for (const Variant& variant : VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    const Bytes vol0 = ReadFileBytes(VolPath(folder, variant.nVersion, 0));
    const auto nVol1 = static_cast<std::int32_t>(fs::file_size(VolPath(folder, variant.nVersion, 1)));
    const Bytes bytes = WithFills(ReadPicture(folder, 5), 40);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const GameSaveOutcome outcome = game.SavePicture(5, bytes);
    ASSERT_EQ(outcome.status, GameSaveStatus::saved) << outcome.message;
    EXPECT_EQ(outcome.location, (ResourceLocation{1, nVol1}));
    EXPECT_EQ(ReadFileBytes(VolPath(folder, variant.nVersion, 0)), vol0);
    EXPECT_EQ(DescribeOtherChanges(before, SnapshotEntries(folder), 5), "");
    EXPECT_EQ(ReadPicture(folder, 5), bytes);
  }
}

// A hundred saves of one picture, each variant a test of its own so that they
// run side by side. Every save of the second half opens the game afresh, as
// a new run of the program would.
class GameGrowthTest : public ::testing::TestWithParam<Variant> {
protected:
  CTempFolder m_folder;
};

TEST_P(GameGrowthTest, HundredSavesGrowTheVolFilesByAtMostThreeTimesTheLargestRecord) {
  const Variant& variant = GetParam();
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
    const Bytes original = ReadPicture(folder, 2);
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
      ASSERT_EQ(ReadPicture(folder, 2), bytes) << nSave;
    }
    EXPECT_LE(TotalVolSize(folder) - nVolSize, static_cast<std::int64_t>(3 * nLargestRecord));
    EXPECT_EQ(DescribeOtherChanges(before, SnapshotEntries(folder), 2), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, GameGrowthTest, ::testing::ValuesIn(VARIANTS),
                         [](const ::testing::TestParamInfo<Variant>& info) {
                           return std::string(info.param.nVersion == 2 ? "Version2"
                                              : info.param.bPacked    ? "Version3Packed"
                                                                      : "Version3");
                         });

// Between two saves another program moves picture 5 and logic 0 to new
// records at the ends of the VOL files; both moves survive the second save.
TEST_F(GameSaveTest, AnotherProgramsChangesBetweenSavesSurvive) {
  for (const Variant& variant : VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes first = WithCommand(game.ReadPicture(1).bytes, {0xF8, 1, 1});
    ASSERT_EQ(game.SavePicture(1, first).status, GameSaveStatus::saved);

    const int nHeader = variant.nVersion == 3 ? 7 : 5;
    const auto moveToEnd = [&](int nType, int nNumber, int nVol, const Bytes& data) {
      const std::string vol = VolPath(folder, variant.nVersion, nVol);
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
    EXPECT_EQ(ReadPicture(folder, 5), (Bytes{0xF0, 0x02, 0xF8, 0x50, 0x50, 0xFF}));
    EXPECT_EQ(ReadPicture(folder, 1), second);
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
    EXPECT_EQ(ReadPicture(folder, 2), c.bytes);
  }
}

TEST_F(GameSaveTest, APictureTooLargeForAGameIsRefusedWithNothingWritten) {
  for (const Variant& variant : VARIANTS) {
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
    EXPECT_EQ(ReadPicture(folder, 2), bytes);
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
    const std::string vol16 = VolPath(folder, nVersion, 16);
    std::ofstream(vol16).put('x');
    const auto files = ReadAllFiles(folder);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes bytes = WithFills(game.ReadPicture(5).bytes, 20);
    const GameSaveOutcome outcome = game.SavePicture(5, bytes);
    EXPECT_EQ(outcome.status, GameSaveStatus::refused);
    const int nRecord = (nVersion == 3 ? 7 : 5) + static_cast<int>(bytes.size());
    EXPECT_EQ(outcome.message, "The game has no room left for the picture's record of " + std::to_string(nRecord) +
                                   " bytes: no free stretch of its VOL files is that large, and every one of them "
                                   "ends at or past 1,048,576 bytes, the furthest a record can start. "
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
    ASSERT_EQ(fs::file_size(VolPath(folder, nVersion, 1)), (1u << 20) - 10);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes bytes = WithFills(game.ReadPicture(5).bytes, 20);
    const GameSaveOutcome outcome = game.SavePicture(5, bytes);
    ASSERT_EQ(outcome.status, GameSaveStatus::saved) << outcome.message;
    EXPECT_EQ(outcome.location, (ResourceLocation{1, (1 << 20) - 10}));
    EXPECT_EQ(ReadPicture(folder, 5), bytes);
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

TEST_F(GameSaveTest, AReadOnlyFolderRefusesWithTheMessageAndNothingChanges) {
  for (const Variant& variant : VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    // Its files may be written by anyone; only the folder keeps a new file out.
    for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms(0666));
    fs::permissions(folder, fs::perms(0755));
    const auto files = ReadAllFiles(folder);
    // Root is bound by the folder's permissions only as another user.
    if (geteuid() != 0) fs::permissions(folder, fs::perms(0555));
    const bool bRefused = RunBoundByPermissions([&] {
      CAgiGame game;
      if (!game.Open(folder)) return false;
      const GameSaveOutcome outcome = game.SavePicture(2, WithCommand(game.ReadPicture(2).bytes, {0xF8, 1, 1}));
      return outcome.status == GameSaveStatus::refused && outcome.message == CANNOT_WRITE;
    });
    fs::permissions(folder, fs::perms(0755));
    EXPECT_TRUE(bRefused);
    EXPECT_EQ(ReadAllFiles(folder), files);
  }
}

// A directory that cannot be read might point anywhere, so no VOL byte is known to be free.
TEST_F(GameSaveTest, AnUnreadableDirectoryRefusesTheSave) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms(0666));
  fs::permissions(folder, fs::perms(0777));
  fs::permissions(folder + "/LOGDIR", fs::perms(0600));
  const auto files = ReadAllFiles(folder);
  if (geteuid() != 0) fs::permissions(folder + "/LOGDIR", fs::perms(0));
  const bool bRefused = RunBoundByPermissions([&] {
    CAgiGame game;
    if (!game.Open(folder)) return false;
    const GameSaveOutcome outcome = game.SavePicture(2, WithCommand(game.ReadPicture(2).bytes, {0xF8, 1, 1}));
    return outcome.status == GameSaveStatus::refused &&
           outcome.message == "LOGDIR cannot be opened, so which VOL bytes are free is not known. "
                              "The picture was not saved into the game.";
  });
  fs::permissions(folder + "/LOGDIR", fs::perms(0600));
  EXPECT_TRUE(bRefused);
  EXPECT_EQ(ReadAllFiles(folder), files);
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

}  // namespace
