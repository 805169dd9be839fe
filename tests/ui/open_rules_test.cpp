// What Open and the command line open: the chooser's entries, and which
// paths stand for a game.

#include "ui/open_rules.h"

#include <gtest/gtest.h>

#include "platform/core/file_filter.h"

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

}  // namespace
