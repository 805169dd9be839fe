// Finding a game, listing its pictures and reading them, in games written by
// the tests; bad games give a reason and leave their other pictures readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "model/agi_game.h"
#include "model/pic_command_list.h"
#include "tests/support/game_fixtures.h"

namespace {

namespace fs = std::filesystem;

const Bytes PICTURE_1 = {0xF0, 0x04, 0xF8, 0x10, 0x20, 0xFF};
const Bytes PICTURE_2 = {0xF0, 0x0C, 0xF2, 0x03, 0xF6, 0x01, 0x02, 0x30, 0x40, 0xF1, 0xFF};
const Bytes PICTURE_5 = {0xF0, 0x01, 0xF7, 0x10, 0x10, 0x22, 0x33, 0xFF};

class AgiGameTest : public ::testing::Test {
protected:
  CTempFolder m_folder;
};

TEST_F(AgiGameTest, FindsTheGameFromItsFolderOrAnyDirectoryFileInAnyCase) {
  const std::string v2 = WriteSmallGame(m_folder, "upper", 2);
  const std::string lower = WriteSmallGame(m_folder, "lower", 2, false, true);
  const std::string v3 = WriteSmallGame(m_folder, "three", 3, true);
  const struct {
    std::string path;
    int nVersion;
    std::string folder;
  } cases[] = {
      {v2, 2, v2},
      {v2 + "/LOGDIR", 2, v2},
      {v2 + "/PICDIR", 2, v2},
      {v2 + "/VIEWDIR", 2, v2},
      {v2 + "/SNDDIR", 2, v2},
      {lower, 2, lower},
      {lower + "/picdir", 2, lower},
      {lower + "/snddir", 2, lower},
      {v3, 3, v3},
      {v3 + "/XYDIR", 3, v3},
  };
  for (const auto& c : cases) {
    CAgiGame game;
    std::string reason;
    ASSERT_TRUE(game.Open(c.path, &reason)) << c.path << ": " << reason;
    EXPECT_EQ(game.GetVersion(), c.nVersion) << c.path;
    EXPECT_EQ(game.GetFolder(), c.folder) << c.path;
    EXPECT_EQ(game.GetPictures().size(), 3u) << c.path;
  }
}

TEST_F(AgiGameTest, MixedCaseNamesAreFound) {
  const std::string folder = WriteSmallGame(m_folder, "MyGame", 2);
  fs::rename(folder + "/PICDIR", folder + "/PicDir");
  fs::rename(folder + "/VOL.1", folder + "/vol.1");
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder + "/PicDir"));
  EXPECT_EQ(game.GetFolderName(), "MyGame");
  ASSERT_NE(game.FindPicture(5), nullptr);
  EXPECT_EQ(game.FindPicture(5)->volFileName, "vol.1");
  EXPECT_TRUE(game.ReadPicture(5).bRead);
}

TEST_F(AgiGameTest, ListsEveryPictureWithItsNumberSizeAndVolFile) {
  const struct {
    int nVersion;
    bool bPacked;
    const char* vol0;
    const char* vol1;
  } cases[] = {{2, false, "VOL.0", "VOL.1"}, {3, false, "XYVOL.0", "XYVOL.1"}, {3, true, "XYVOL.0", "XYVOL.1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.nVersion << (c.bPacked ? " packed" : ""));
    CAgiGame game;
    ASSERT_TRUE(game.Open(WriteSmallGame(m_folder, "game" + std::to_string(c.nVersion) + (c.bPacked ? "p" : ""), c.nVersion, c.bPacked)));
    const auto& pictures = game.GetPictures();
    ASSERT_EQ(pictures.size(), 3u);
    const struct {
      int nNumber;
      std::int32_t nSize;
      const char* vol;
    } expected[] = {{1, 6, c.vol0}, {2, 11, c.vol0}, {5, 8, c.vol1}};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(pictures[i].nNumber, expected[i].nNumber);
      EXPECT_EQ(pictures[i].nSize, expected[i].nSize);
      EXPECT_EQ(pictures[i].volFileName, expected[i].vol);
      EXPECT_EQ(pictures[i].bPacked, c.bPacked);
      EXPECT_TRUE(pictures[i].IsReadable()) << pictures[i].reason;
      EXPECT_EQ(pictures[i].location, EntryOf(game.GetFolder(), REFERENCE_PICTURES, expected[i].nNumber));
    }
    EXPECT_TRUE(game.GetNotes().empty());
  }
}

TEST_F(AgiGameTest, ReadsPicturesAsTheirCommandStreams) {
  for (const auto& [nVersion, bPacked] : {std::pair{2, false}, {3, false}, {3, true}}) {
    CAgiGame game;
    ASSERT_TRUE(game.Open(WriteSmallGame(m_folder, "g" + std::to_string(nVersion) + (bPacked ? "p" : ""), nVersion, bPacked)));
    const std::pair<int, const Bytes*> pictures[] = {{1, &PICTURE_1}, {2, &PICTURE_2}, {5, &PICTURE_5}};
    for (const auto& [nNumber, pBytes] : pictures) {
      const GamePictureRead read = game.ReadPicture(nNumber);
      ASSERT_TRUE(read.bRead) << read.reason;
      EXPECT_EQ(read.bytes, *pBytes) << nVersion << bPacked << " picture " << nNumber;
      EXPECT_EQ(read.bPacked, bPacked);
      CPicCommandList list;
      ASSERT_TRUE(game.LoadPicture(nNumber, list));
      EXPECT_EQ(list.GetBytes(), *pBytes);
    }
    std::string reason;
    EXPECT_FALSE(game.ReadPicture(3).bRead);
    CPicCommandList list;
    EXPECT_FALSE(game.LoadPicture(3, list, &reason));
    EXPECT_EQ(reason, (nVersion == 2 ? "PICDIR" : "XYDIR") + std::string(" lists no picture 3"));
  }
}

TEST_F(AgiGameTest, ReadingLooksAtTheDirectoryAfresh) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  // Another program points picture 1 at picture 2's record.
  const Bytes directory = ReadFileBytes(folder + "/PICDIR");
  SetEntry(folder, REFERENCE_PICTURES, 1, Bytes(directory.begin() + 6, directory.begin() + 9));
  EXPECT_EQ(game.ReadPicture(1).bytes, PICTURE_2);
}

struct BadGame {
  const char* name;
  int nVersion;
  std::function<void(const std::string& folder)> damage;
  // Open fails with this in its reason; or, when empty, picture nBadPicture
  // is listed (or read) with reasonPart, and every other picture reads.
  std::string openFailure;
  int nBadPicture;
  std::string reasonPart;
  bool bListedReadable;  // the fault shows only when the picture is read
};

void ExpectBadGame(const BadGame& c, const std::string& folder) {
  SCOPED_TRACE(c.name);
  CAgiGame game;
  std::string reason;
  const bool bOpened = game.Open(folder, &reason);
  if (!c.openFailure.empty()) {
    EXPECT_FALSE(bOpened);
    EXPECT_NE(reason.find(c.openFailure), std::string::npos) << reason;
    EXPECT_TRUE(game.GetPictures().empty());
    return;
  }
  ASSERT_TRUE(bOpened) << reason;
  for (const GamePictureEntry& entry : game.GetPictures()) {
    const GamePictureRead read = game.ReadPicture(entry.nNumber);
    if (entry.nNumber != c.nBadPicture) {
      EXPECT_TRUE(entry.IsReadable()) << entry.nNumber << ": " << entry.reason;
      EXPECT_TRUE(read.bRead) << entry.nNumber << ": " << read.reason;
      continue;
    }
    EXPECT_EQ(entry.IsReadable(), c.bListedReadable);
    if (!c.bListedReadable) {
      EXPECT_NE(entry.reason.find(c.reasonPart), std::string::npos) << entry.reason;
    }
    EXPECT_FALSE(read.bRead);
    EXPECT_NE(read.reason.find(c.reasonPart), std::string::npos) << read.reason;
  }
  if (c.nBadPicture >= 0) {
    EXPECT_NE(game.FindPicture(c.nBadPicture), nullptr);
  }
}

// Picture 5 is the last record of VOL.1 but for view 1: cut VOL.1 inside it.
void CutPicture5(const std::string& folder, int nVersion, std::size_t nKeep) {
  ResizeFile(SmallGameVolPath(folder, nVersion, 1), static_cast<std::size_t>(EntryOf(folder, REFERENCE_PICTURES, 5).nOffset) + nKeep);
}

TEST_F(AgiGameTest, BadGamesGiveAReasonAndTheirOtherPicturesStillRead) {
  const BadGame cases[] = {
      {"missing VOL file", 2, [](const std::string& f) { SetEntry(f, 1, 2, {0x30, 0x00, 0x00}); }, "", 2,
       "VOL.3 is missing", false},
      {"missing VOL file, version 3", 3, [](const std::string& f) { SetEntry(f, 1, 2, {0x90, 0x00, 0x00}); }, "", 2,
       "XYVOL.9 is missing", false},
      {"bad record signature", 2, [](const std::string& f) { PatchPictureRecord(f, 2, 2, 0, {0x34, 0x12}); }, "", 2,
       "does not begin with the signature 12 34 but with 34 12", false},
      {"offset past the end of its VOL file", 2, [](const std::string& f) { SetEntry(f, 1, 1, {0x0F, 0x00, 0x00}); },
       "", 1, "offset 983,040 lies past the end of VOL.0", false},
      {"truncated record data", 2, [](const std::string& f) { CutPicture5(f, 2, 8); }, "", 5, "is cut short", false},
      {"truncated record header", 3, [](const std::string& f) { CutPicture5(f, 3, 4); }, "", 5,
       "its header takes 7 bytes, the file holds 4", false},
      {"LZW-compressed version 3 picture", 3, [](const std::string& f) { PatchPictureRecord(f, 3, 1, 2, {0x00, 0x09}); }, "", 1,
       "LZW compression", false},
      {"packed data shorter than its expanded length", 3,
       [](const std::string& f) { PatchPictureRecord(f, 3, 2, 3, {0x40}); }, "", 2, "packed data ends before the 64 bytes",
       true},
      {"VOL file replaced by a folder", 2,
       [](const std::string& f) {
         fs::remove(f + "/VOL.1");
         fs::create_directory(f + "/VOL.1");
       },
       "", 5, "VOL.1 is a folder, not a file", false},
      {"directory length not a multiple of 3", 2,
       [](const std::string& f) { PatchFile(f + "/PICDIR", fs::file_size(f + "/PICDIR"), {0x00}); }, "", -1, "",
       false},
      {"empty picture directory", 2, [](const std::string& f) { ResizeFile(f + "/PICDIR", 0); }, "PICDIR lists no pictures",
       0, "", false},
      {"picture directory without entries", 2,
       [](const std::string& f) { PatchFile(f + "/PICDIR", 0, Bytes(18, 0xFF)); }, "PICDIR lists no pictures", 0, "",
       false},
      {"no picture directory", 2, [](const std::string& f) { fs::remove(f + "/PICDIR"); }, "the game has no PICDIR", 0,
       "", false},
      {"version 3 offsets out of order", 3, [](const std::string& f) { PatchFile(f + "/XYDIR", 2, {0x02, 0x00}); },
       "out of order", 0, "", false},
      {"version 3 offset past the end", 3, [](const std::string& f) { PatchFile(f + "/XYDIR", 6, {0x00, 0x10}); },
       "the sound directory's offset 4,096 lies past its end", 0, "", false},
      {"version 3 directory too short", 3, [](const std::string& f) { ResizeFile(f + "/XYDIR", 5); },
       "XYDIR is 5 bytes long, too short", 0, "", false},
      {"version 3 empty picture directory", 3,
       [](const std::string& f) {
         const Bytes bytes = ReadFileBytes(f + "/XYDIR");
         PatchFile(f + "/XYDIR", 4, {bytes[2], bytes[3]});
       },
       "XYDIR lists no pictures", 0, "", false},
      {"folder with no game", 2,
       [](const std::string& f) {
         for (const auto& entry : fs::directory_iterator(f)) fs::remove(entry.path());
         std::ofstream(f + "/WORDS.TOK") << "words";
       },
       "holds no AGI game", 0, "", false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string folder = WriteSmallGame(m_folder, "bad" + std::to_string(i), cases[i].nVersion, true);
    cases[i].damage(folder);
    ExpectBadGame(cases[i], folder);
  }
}

TEST_F(AgiGameTest, StrayDirectoryBytesAreNotedAndLeaveThePicturesReadable) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  PatchFile(folder + "/PICDIR", fs::file_size(folder + "/PICDIR"), {0x00, 0x01});
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  ASSERT_EQ(game.GetNotes().size(), 1u);
  EXPECT_EQ(game.GetNotes()[0], "PICDIR ends in 2 bytes that make no whole entry of 3 bytes; they are left as they are");
  EXPECT_EQ(game.GetPictures().size(), 3u);
}

TEST_F(AgiGameTest, PathsThatHoldNoGameSaySo) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  std::ofstream(folder + "/WORDS.TOK") << "words";
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {folder + "/nothing", folder + "/nothing does not exist"},
      {folder + "/WORDS.TOK", "WORDS.TOK is no directory file of an AGI game (LOGDIR, PICDIR, VIEWDIR, SNDDIR or <ID>DIR)"},
      {folder + "/VOL.0", "VOL.0 is no directory file of an AGI game (LOGDIR, PICDIR, VIEWDIR, SNDDIR or <ID>DIR)"},
      {m_folder.GetPath().string(), m_folder.GetPath().string() + " holds no AGI game: it has no PICDIR and no <ID>DIR file"},
  };
  for (const auto& c : cases) {
    CAgiGame game;
    std::string reason;
    EXPECT_FALSE(game.Open(c.path, &reason)) << c.path;
    EXPECT_EQ(reason, c.reason);
  }
}

TEST_F(AgiGameTest, APictureThatBeginsWithAnArgumentDoesNotLoad) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  PatchPictureRecord(folder, 2, 1, 5, {0x04});
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  CPicCommandList list;
  std::string reason;
  EXPECT_FALSE(game.LoadPicture(1, list, &reason));
  EXPECT_EQ(reason, "picture 1 does not begin with a command");
  EXPECT_EQ(list.GetCommandCount(), 0);
}

}  // namespace
