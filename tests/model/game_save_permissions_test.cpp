// Saves refused by permissions, as another user than the folder's owner:
// a read-only folder, a directory file that cannot be read. POSIX alone:
// Windows keeps no new file out of a folder by its read-only attribute, and
// its access lists, which would, are not what Wine enforces.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "model/agi_game.h"
#include "tests/model/game_save_test_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const CANNOT_WRITE = "Unable to open file for writing";

TEST_F(GameSaveTest, AReadOnlyFolderRefusesWithTheMessageAndNothingChanges) {
  for (const GameVariant& variant : GAME_VARIANTS) {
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

}  // namespace
