// quorvel-repeat beside another program that changes the picture between the
// tool's read and its save, in a picture file and in a game: the tool keeps
// off it. The other program holds the file (or the game's lock) as another
// save would, so the tool's save waits; the other program sees the tool's
// first try, changes the picture and lets go.

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/game_files.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/program_run.h"
#include "tests/support/reference_game.h"
#include "tests/support/temp_folder.h"

namespace {

const char* const NOT_SAVED = " An error occurred saving the modified picture. It has not been saved to disk.\n";
const char* const CHANGED = " was changed by another program since Quorvel opened it. Quorvel's copies were not "
                            "saved, so that the other program's work is kept; open the picture again to see it.\n";

// Waits (ten seconds at most) until a file that someone opened is closed
// again: the tool's first try at a file that the test holds. False if none came.
bool WaitForClose(const std::string& path, std::uint32_t nEvents) {
  const int fd = inotify_init1(IN_CLOEXEC);
  if (fd < 0 || inotify_add_watch(fd, path.c_str(), nEvents) < 0) return false;
  pollfd ready{fd, POLLIN, 0};
  const bool bClosed = poll(&ready, 1, 10000) == 1;
  close(fd);
  return bClosed;
}

class RepeatChangedTest : public ::testing::Test {
protected:
  CTempFolder m_folder;
  CTempFolder m_capture;
};

TEST_F(RepeatChangedTest, APictureChangedBetweenTheReadAndTheSaveIsLeftAsTheOtherProgramWroteIt) {
  const Bytes fill = {0xF0, 0x04, 0xF8, 0x10, 0x20, 0xFF};
  const Bytes theirs = {0xF0, 0x02, 0xF8, 0x10, 0x20, 0xFF};
  const struct {
    const char* name;
    bool bInGame;
    const char* maxRepetitions;
    const char* information;
  } cases[] = {
      {"file, two copies", false, "1000", "2 repetitions of the operation were created."},
      {"file, no copy", false, "0", "0 repetitions of the operation were created."},
      {"game, two copies", true, "1000", "2 repetitions of the operation were created."},
      // A game's save of no copy finds the picture as it read it, unchanged,
      // before it takes the lock: there is no try of it to change it behind.
      // The document and window tests change it before that save.
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string(c.bInGame ? "mygame-" : "picture-") + c.maxRepetitions;
    std::vector<std::string> arguments;
    std::string held;
    std::string shownName;
    if (c.bInGame) {
      // The small game's picture 1 is the fill above.
      const std::string game = WriteSmallGame(m_folder, name, 2);
      arguments = {game, "--picture", "1"};
      held = game + "/" + CGameFiles::SAVE_LOCK_NAME;
      shownName = name + " picture 1";
    } else {
      arguments = {m_folder.Write(name, fill)};
      held = arguments[0];
      shownName = name;
    }
    arguments.insert(arguments.end(), {"--command", "1", "--x-offset", "10", "--max-x", "45", "--max-repetitions",
                                       c.maxRepetitions});
    // A reader's lock on the picture file lets the tool read it but not replace it.
    const int fd = open(held.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, (c.bInGame ? LOCK_EX : LOCK_SH) | LOCK_NB), 0);
    const int nProcess = StartProgram(QUORVEL_REPEAT_PROGRAM, arguments, m_capture.GetPath());
    // The tool's read of a picture file closes it unwritten; its first try at the save closes it written.
    const bool bTried = WaitForClose(held, c.bInGame ? IN_CLOSE_WRITE | IN_CLOSE_NOWRITE : IN_CLOSE_WRITE);
    if (c.bInGame) {
      PatchPictureRecord(arguments[0], 2, 1, 6, {0x02});
    } else {
      m_folder.Write(name, theirs);
    }
    // The game's folder, or the folder of the picture file, leftovers of the tool's save included.
    const std::string folder = c.bInGame ? arguments[0] : m_folder.GetPath().string();
    const std::map<std::string, Bytes> written = ReadAllFiles(folder);
    close(fd);
    const ProgramResult result = WaitForProgram(nProcess, QUORVEL_REPEAT_PROGRAM, m_capture.GetPath());
    ASSERT_TRUE(bTried) << "the tool never tried to save";
    EXPECT_EQ(result.nExitStatus, 1);
    EXPECT_EQ(result.standardOutput, c.information + std::string(NOT_SAVED));
    EXPECT_EQ(result.standardError, "quorvel-repeat: " + shownName + CHANGED);
    EXPECT_TRUE(ReadAllFiles(folder) == written) << "the other program's picture was not kept";
    if (c.bInGame) {
      EXPECT_EQ(ReadGamePicture(arguments[0], 1), theirs);
    } else {
      EXPECT_EQ(ReadFileBytes(arguments[0]), theirs);
    }
  }
}

}  // namespace
