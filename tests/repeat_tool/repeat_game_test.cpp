// The built quorvel-repeat on a picture inside a game (GAME --picture N), in
// each kind of game the game layer writes: the list, a dry run and a request
// saved back into the game, and the refusals of a game or a picture that is
// not there and of a game that may not be written, which leave the game alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/game_files.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/program_run.h"
#include "tests/support/reference_game.h"
#include "tests/support/saved_texts.h"
#include "tests/support/temp_folder.h"

#ifndef QUORVEL_REPEAT_PROGRAM
#error "QUORVEL_REPEAT_PROGRAM must name the built quorvel-repeat"
#endif

namespace {

namespace fs = std::filesystem;

// Picture 1 of the small game: colour 4, a fill at (16, 32), the end.
const char* const LIST = "0\t0. Change picture draw color\n1\t2. Fill\n2\t5. End picture\n";
const Bytes THREE_FILLS = {0xF0, 0x04, 0xF8, 0x10, 0x20, 0xF8, 0x20, 0x20, 0xF8, 0x30, 0x20, 0xF8, 0x40, 0x20, 0xFF};
const std::string THREE_SAVED = "3 repetitions of the operation were created." + SAVED + "\n";

std::string Failure(const std::string& message) { return "quorvel-repeat: " + message + "\n"; }

class RepeatGameTest : public ::testing::Test {
protected:
  ProgramResult Run(const std::vector<std::string>& arguments) {
    return RunProgram(QUORVEL_REPEAT_PROGRAM, arguments, m_capture.GetPath());
  }

  void ExpectShown(const ProgramResult& result, int nExitStatus, const std::string& output, const std::string& errors) {
    EXPECT_EQ(result.nExitStatus, nExitStatus) << result.standardError;
    EXPECT_EQ(result.standardOutput, output);
    EXPECT_EQ(result.standardError, errors);
  }

  CTempFolder m_folder;
  CTempFolder m_capture;
};

TEST_F(RepeatGameTest, APictureOfAGameIsListedPreviewedAndRepeatedInPlace) {
  const std::vector<std::string> request = {"--picture", "1", "--command", "1", "--x-offset", "16", "--max-x", "64"};
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string game = WriteSmallGame(m_folder, variant.name, variant.nVersion, variant.bPacked);
    const Bytes picture2 = ReadGamePicture(game, 2);
    const Bytes picture5 = ReadGamePicture(game, 5);
    ExpectShown(Run({game, "--picture", "1", "--list"}), 0, LIST, "");
    std::vector<std::string> arguments = {game};
    arguments.insert(arguments.end(), request.begin(), request.end());
    arguments.push_back("--dry-run");
    ExpectShown(Run(arguments), 0, "Repeat makes 3 copies\n15 of 65,535 bytes after Repeat\n"
                "Interpreter memory: about 50,185 bytes free for a picture in this game\n", "");
    arguments.pop_back();
    // Through one of the game's directory files, as Quorvel's Open takes it.
    arguments[0] = game + (variant.nVersion == 3 ? "/XYDIR" : "/PICDIR");
    ExpectShown(Run(arguments), 0, THREE_SAVED, "");
    EXPECT_EQ(ReadGamePicture(game, 1), THREE_FILLS);
    EXPECT_EQ(ReadGamePicture(game, 2), picture2);
    EXPECT_EQ(ReadGamePicture(game, 5), picture5);
  }
}

TEST_F(RepeatGameTest, GamesAndPicturesThatAreNotThereAreRefusedAndNothingIsWritten) {
  const std::string game = WriteSmallGame(m_folder, "mygame", 2);
  const std::string file = m_folder.Write("picture.001", {0xF0, 0x04, 0xFF});
  const std::map<std::string, Bytes> before = ReadAllFiles(game);
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int nExitStatus;
    std::string errors;
  } cases[] = {
      {"no such picture", {game, "--picture", "3", "--list"}, 1, Failure("There is no picture 3 in mygame.")},
      {"no line of it", {game, "--picture", "1", "--command", "7"}, 1,
       Failure("picture 1 of " + game + " has no line 7: its command list has lines 0 to 2")},
      {"the end of it", {game, "--picture", "1", "--commands", "1-2", "--x-offset", "1"}, 1,
       Failure("The end picture command may not be repeated.")},
      {"a picture file as the game", {file, "--picture", "1", "--list"}, 1,
       Failure("The game cannot be opened: picture.001 is no directory file of an AGI game (LOGDIR, PICDIR, "
               "VIEWDIR, SNDDIR or <ID>DIR).")},
      {"a game without --picture", {game, "--list"}, 1,
       Failure("mygame could not be read as a picture: it is a folder. A game's picture is taken with --picture N.")},
      {"a number past the directory's", {game, "--picture", "256", "--list"}, 2,
       Failure("--picture takes a picture number from 0 to 255, not '256' (quorvel-repeat --help explains the "
               "options)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectShown(Run(c.arguments), c.nExitStatus, "", c.errors);
    EXPECT_TRUE(ReadAllFiles(game) == before);
  }
}

// The copies are made, but the game may not be written: the save's refusal
// is the failure line, naming the first file it could not write (root may
// make the lock file in a read-only folder), and every file of the game
// stays as it was.
TEST_F(RepeatGameTest, AGameThatMayNotBeWrittenIsLeftAlone) {
  const std::string game = WriteSmallGame(m_folder, "mygame", 2);
  const std::map<std::string, Bytes> before = ReadAllFiles(game);
  for (const auto& entry : fs::directory_iterator(game)) chmod(entry.path().c_str(), 0444);
  chmod(game.c_str(), 0555);
  ExpectShown(Run({game, "--picture", "1", "--command", "1", "--x-offset", "16", "--max-x", "64"}), 1,
              "3 repetitions of the operation were created. An error occurred saving the modified picture. It has "
              "not been saved to disk.\n",
              Failure("Unable to open file for writing: " + game +
                      (geteuid() == 0 ? "/PICDIR" : "/" + std::string(CGameFiles::SAVE_LOCK_NAME))));
  chmod(game.c_str(), 0755);
  EXPECT_TRUE(ReadAllFiles(game) == before);
}

}  // namespace
