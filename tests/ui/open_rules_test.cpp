// What Open and the command line open: the chooser's entries, where a chooser
// starts and with which entry, and which paths stand for a game.

#include "ui/open_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/file_filter.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(OpenRulesTest, TheChooserKeepsItsTwoEntriesAndGainsTheGames) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"AGI Picture Resources (picture*.*)", "picture*.*"},
      {"All Files (*.*)", "*.*"},
      {"AGI Games (*dir)", GAME_DIRECTORY_PATTERN},
  };
  EXPECT_EQ(ParseFileFilter(OPEN_FILE_FILTER), entries);
}

// Names from DOS are upper case, fan games' often lower case.
TEST(OpenRulesTest, FoldersAndDirectoryFilesAreGamesEverythingElseAPicture) {
  const struct {
    const char* path;
    bool bIsFolder;
    OpenKind kind;
  } cases[] = {
      {"/games/mygame", true, OpenKind::game},
      {"/games/mygame/PICDIR", false, OpenKind::game},
      {"/games/mygame/logdir", false, OpenKind::game},
      {"/games/mygame/ViewDir", false, OpenKind::game},
      {"/games/mygame/SNDDIR", false, OpenKind::game},
      {"/games/kq4/KQ4DIR", false, OpenKind::game},
      {"/games/mygame/picture.012", false, OpenKind::pictureFile},
      {"/games/mygame/PICTURE.012", false, OpenKind::pictureFile},
      {"/games/mygame/VOL.0", false, OpenKind::pictureFile},
      {"/games/mygame/picdir.bak", false, OpenKind::pictureFile},
      {"picture.dir.001", false, OpenKind::pictureFile},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseOpenKind(c.path, c.bIsFolder), c.kind) << c.path;
}

TEST(OpenRulesTest, TheEntriesOfPicturesAndGamesStandWhereTheFilterHasThem) {
  const auto entries = ParseFileFilter(OPEN_FILE_FILTER);
  ASSERT_GT(entries.size(), OPEN_FILTER_GAMES);
  EXPECT_EQ(entries[OPEN_FILTER_PICTURES].second, "picture*.*");
  EXPECT_EQ(entries[OPEN_FILTER_GAMES].second, GAME_DIRECTORY_PATTERN);
}

// The folder of what is open, or the nearest folder above it that is left.
TEST(OpenRulesTest, AChooserStartsInTheFolderOfWhatIsOpen) {
  CTempFolder folder;
  std::filesystem::create_directories(folder.GetPath() / "games" / "mygame");
  const std::string root = folder.GetPath().string();
  const struct {
    std::string openFolder;
    std::string start;
  } cases[] = {
      {root + "/games/mygame", root + "/games/mygame"},
      {root + "/games", root + "/games"},
      {root + "/games/renamed", root + "/games"},              // the game's folder is gone
      {root + "/gone/deeper/still", root},
      {"", ""},                                                // nothing open: the chooser's own choice
      {"nosuch-relative-folder", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooserStartFolder(c.openFolder), c.start) << c.openFolder;
}

TEST(OpenRulesTest, OpenKeepsTheFileTypeChosenLast) {
  const struct {
    std::optional<std::size_t> chosenLast;
    bool bGameOpen;
    std::size_t index;
  } cases[] = {
      {std::nullopt, false, OPEN_FILTER_PICTURES},  // nothing chosen yet
      {std::nullopt, true, OPEN_FILTER_GAMES},      // a game opened from the command line
      {OPEN_FILTER_GAMES, false, OPEN_FILTER_GAMES},
      {1, true, 1},                                 // All Files, also while a game is open
      {OPEN_FILTER_PICTURES, true, OPEN_FILTER_PICTURES},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenFilterIndex(c.chosenLast, c.bGameOpen), c.index)
        << (c.chosenLast ? std::to_string(*c.chosenLast) : "none") << (c.bGameOpen ? ", a game open" : "");
  }
}

}  // namespace
