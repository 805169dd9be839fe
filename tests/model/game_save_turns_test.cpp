// Saves of one game take turns: the interleavings that lost saves before,
// forced through the file layer's step hook instead of timing; a save that
// waits for another and one that gives up; directory files in flux during a
// save; a picture changed underneath.
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "model/agi_game.h"
#include "model/walk_progress.h"
#include "system/file_lock.h"
#include "system/file_step_hook.h"
#include "tests/model/game_save_test_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs action once, at the first call of the step on a path that ends in suffix.
class COnceAtStep {
public:
  COnceAtStep(FileStep step, std::string suffix, std::function<void()> action)
      : m_previous(SetFileStepHook([this, step, suffix = std::move(suffix), action = std::move(action)](
                                       FileStep now, const std::string& path) {
          if (m_bDone || now != step || !path.ends_with(suffix)) return;
          m_bDone = true;
          action();
        })) {}
  ~COnceAtStep() { SetFileStepHook(std::move(m_previous)); }
  COnceAtStep(const COnceAtStep&) = delete;
  COnceAtStep& operator=(const COnceAtStep&) = delete;
  bool WasDone() const { return m_bDone; }

private:
  bool m_bDone = false;
  FileStepHook m_previous;
};

// Counts the waits of a save, and runs onFirstWait at the first.
class CWaitWatch : public CWalkProgress {
public:
  explicit CWaitWatch(std::function<void()> onFirstWait = {}) : m_onFirstWait(std::move(onFirstWait)) {}
  void OnWalked(std::int64_t) override {}
  void OnWaitingForOtherSave(SaveTarget) override {
    if (m_nWaits++ == 0 && m_onFirstWait) m_onFirstWait();
  }
  int GetWaitCount() const { return m_nWaits; }

private:
  std::function<void()> m_onFirstWait;
  int m_nWaits = 0;
};

std::string LockPathOf(const std::string& folder) { return folder + "/" + CGameFiles::SAVE_LOCK_NAME; }

std::string DirectoryFileOf(const GameVariant& variant) { return variant.nVersion == 3 ? "XYDIR" : "PICDIR"; }

// Another process's save of picture 5, as a second game object of the same folder.
GameSaveOutcome SaveOtherPicture(const std::string& folder, const Bytes& bytes) {
  CAgiGame other;
  EXPECT_TRUE(other.Open(folder));
  return other.SavePicture(5, bytes);
}

// The save opened the lock file just before the other save's rename and
// locks it after: it must still see the other's entry, and keep it.
TEST_F(GameSaveTest, ASaveThatOpenedTheLockBeforeAnothersRenameKeepsTheOthersPicture) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes mine = WithFills(game.ReadPicture(2).bytes, 1);
    const Bytes theirs = WithFills(game.ReadPicture(5).bytes, 30);
    COnceAtStep between(FileStep::lockOpened, CGameFiles::SAVE_LOCK_NAME,
                        [&] { EXPECT_EQ(SaveOtherPicture(folder, theirs).status, GameSaveStatus::saved); });
    EXPECT_EQ(game.SavePicture(2, mine).status, GameSaveStatus::saved);
    EXPECT_TRUE(between.WasDone());
    EXPECT_EQ(ReadGamePicture(folder, 2), mine);
    EXPECT_EQ(ReadGamePicture(folder, 5), theirs);
    ReferenceSnapshot others = SnapshotEntries(folder);
    others.erase({REFERENCE_PICTURES, 5});
    ReferenceSnapshot expected = before;
    expected.erase({REFERENCE_PICTURES, 5});
    EXPECT_EQ(DescribeOtherChanges(expected, others, 2), "");
  }
}

// The lock file is deleted and made anew, held by another, between the
// open and the lock: the lock taken on the deleted file is found out, and
// the save waits for the other instead.
TEST_F(GameSaveTest, ALockOnALockFileThatWasReplacedIsTakenAgain) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  CFileLock other;
  COnceAtStep between(FileStep::lockOpened, CGameFiles::SAVE_LOCK_NAME, [&] {
    fs::remove(LockPathOf(folder));
    EXPECT_EQ(other.TryLock(LockPathOf(folder)), CFileLock::Attempt::taken);
  });
  CWaitWatch waits([&] { other.Unlock(); });
  const Bytes bytes = WithFills(game.ReadPicture(2).bytes, 1);
  EXPECT_EQ(game.SavePicture(2, bytes, std::nullopt, &waits).status, GameSaveStatus::saved);
  EXPECT_GT(waits.GetWaitCount(), 0) << "the save went on under a lock that kept nobody out";
  EXPECT_EQ(ReadGamePicture(folder, 2), bytes);
}

// Just before the new directory file takes its place and just after it is
// flushed there, the game is still locked: a second save waits, and one
// that may not wait is refused with its own words and writes nothing.
TEST_F(GameSaveTest, TheLockIsHeldUntilTheNewDirectoryFileIsInPlaceAndFlushed) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    for (const FileStep step : {FileStep::beforeRename, FileStep::afterRename}) {
      SCOPED_TRACE(std::string(variant.name) + (step == FileStep::beforeRename ? ", before" : ", after"));
      const std::string folder = WriteVariant(variant, "game" + std::to_string(static_cast<int>(step)) + variant.name);
      CAgiGame game;
      ASSERT_TRUE(game.Open(folder));
      const Bytes mine = WithFills(game.ReadPicture(2).bytes, 1);
      GameSaveOutcome refused;
      std::map<std::string, Bytes> during;
      COnceAtStep at(step, DirectoryFileOf(variant), [&] {
        CFileLock probe;
        EXPECT_EQ(probe.TryLock(LockPathOf(folder)), CFileLock::Attempt::busy);
        during = ReadAllFiles(folder);
        CAgiGame other;
        ASSERT_TRUE(other.Open(folder));
        other.SetSaveLockWait(30ms);
        refused = other.SavePicture(5, WithFills(other.ReadPicture(5).bytes, 3));
        EXPECT_EQ(ReadAllFiles(folder), during);
      });
      EXPECT_EQ(game.SavePicture(2, mine).status, GameSaveStatus::saved);
      ASSERT_TRUE(at.WasDone());
      EXPECT_EQ(refused.status, GameSaveStatus::refused);
      EXPECT_EQ(refused.message, "Another save of " + game.GetFolderName() +
                                     " is still running: it did not end within 0.03 seconds. "
                                     "The picture was not saved into the game.");
      EXPECT_EQ(ReadGamePicture(folder, 2), mine);
    }
  }
}

TEST_F(GameSaveTest, ASaveWaitsForAnotherSaveOfTheGameAndSaysSo) {
  const std::string folder = WriteSmallGame(m_folder, "game", 3, true);
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  const Bytes bytes = WithFills(game.ReadPicture(2).bytes, 1);
  CFileLock other;
  ASSERT_EQ(other.TryLock(LockPathOf(folder)), CFileLock::Attempt::taken);
  // Released while the save waits: the save goes on.
  CWaitWatch released([&] { other.Unlock(); });
  EXPECT_EQ(game.SavePicture(2, bytes, std::nullopt, &released).status, GameSaveStatus::saved);
  EXPECT_GT(released.GetWaitCount(), 0);
  // Held for longer than the save waits: refused, having said that it waits.
  ASSERT_EQ(other.TryLock(LockPathOf(folder)), CFileLock::Attempt::taken);
  const auto files = ReadAllFiles(folder);
  CWaitWatch held;
  game.SetSaveLockWait(1000ms);
  const GameSaveOutcome outcome = game.SavePicture(2, WithFills(bytes, 1), std::nullopt, &held);
  EXPECT_EQ(outcome.status, GameSaveStatus::refused);
  EXPECT_EQ(outcome.message, "Another save of game is still running: it did not end within 1 second. "
                             "The picture was not saved into the game.");
  EXPECT_GT(held.GetWaitCount(), 10);
  EXPECT_EQ(ReadAllFiles(folder), files);
}

// Another program rewrites a directory file while the save runs, as an
// editor writing it in place does: the save reads it in flux and refuses,
// naming it, with nothing written.
TEST_F(GameSaveTest, ADirectoryFileInFluxDuringASaveRefusesIt) {
  const auto replaceWith = [](const std::function<void(const std::string&)>& make) {
    return [make](const std::string& path) {
      fs::remove(path);
      make(path);
    };
  };
  const struct {
    const char* name;
    int nVersion;
    const char* file;
    std::function<void(const std::string& path)> change;
    const char* message;
  } cases[] = {
      {"LOGDIR missing", 2, "LOGDIR", [](const std::string& path) { fs::remove(path); }, "LOGDIR is missing"},
      {"VIEWDIR missing", 2, "VIEWDIR", [](const std::string& path) { fs::remove(path); }, "VIEWDIR is missing"},
      {"SNDDIR missing", 2, "SNDDIR", [](const std::string& path) { fs::remove(path); }, "SNDDIR is missing"},
      {"LOGDIR empty", 2, "LOGDIR", [](const std::string& path) { ResizeFile(path, 0); },
       "LOGDIR is empty, though it held 30 bytes when the game was opened"},
      {"LOGDIR cut short", 2, "LOGDIR", [](const std::string& path) { ResizeFile(path, 28); },
       "LOGDIR ends in 1 byte that make no whole entry of 3 bytes"},
      {"LOGDIR a folder", 2, "LOGDIR", replaceWith([](const std::string& path) { fs::create_directory(path); }),
       "LOGDIR is a folder, not a file"},
#ifndef _WIN32
      // Windows keeps its named pipes out of folders, in a name space of their own.
      {"VIEWDIR a pipe", 2, "VIEWDIR", replaceWith([](const std::string& path) { mkfifo(path.c_str(), 0644); }),
       "VIEWDIR is a pipe, not a file"},
#endif
      {"XYDIR cut short", 3, "XYDIR", [](const std::string& path) { ResizeFile(path, 40); },
       "XYDIR: the view directory's offset 56 lies past its end (40 bytes)"},
      {"XYDIR offsets out of order", 3, "XYDIR", [](const std::string& path) { PatchFile(path, 2, {0x40, 0x00}); },
       "XYDIR: the view directory's offset is out of order (offsets 8, 64, 56, 62)"},
      {"XYDIR a section cut short", 3, "XYDIR",
       [](const std::string& path) { ResizeFile(path, fs::file_size(path) - 1); },
       "the sound directory in XYDIR ends in 2 bytes that make no whole entry of 3 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = WriteSmallGame(m_folder, c.name, c.nVersion, c.nVersion == 3);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes bytes = WithFills(game.ReadPicture(5).bytes, 40);
    std::map<std::string, Bytes> changed;
    COnceAtStep during(FileStep::lockOpened, CGameFiles::SAVE_LOCK_NAME, [&] {
      c.change(folder + "/" + c.file);
      changed = ReadAllFiles(folder);
    });
    const GameSaveOutcome outcome = game.SavePicture(5, bytes);
    EXPECT_EQ(outcome.status, GameSaveStatus::refused);
    EXPECT_EQ(outcome.message, std::string(c.message) +
                                   ". Another program may be writing it, so which VOL bytes are free is not known. "
                                   "The picture was not saved into the game.");
    EXPECT_EQ(ReadAllFiles(folder), changed);
  }
}

// A game that had no SNDDIR when it was opened is no game in flux.
TEST_F(GameSaveTest, ADirectoryTheGameNeverHadIsNoFault) {
  const std::string folder = WriteSmallGame(m_folder, "game", 2);
  fs::remove(folder + "/SNDDIR");
  CAgiGame game;
  ASSERT_TRUE(game.Open(folder));
  const Bytes bytes = WithFills(game.ReadPicture(2).bytes, 1);
  EXPECT_EQ(game.SavePicture(2, bytes).status, GameSaveStatus::saved);
  EXPECT_EQ(ReadGamePicture(folder, 2), bytes);
}

// Another program saves the picture after Quorvel loaded it: a save that
// expects the loaded picture writes nothing, also when its bytes are the
// loaded ones (a request that made no copy); one of the other's own bytes
// is no change.
TEST_F(GameSaveTest, APictureChangedUnderneathIsNotOverwritten) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteVariant(variant, variant.name);
    CAgiGame game;
    ASSERT_TRUE(game.Open(folder));
    const Bytes loaded = game.ReadPicture(2).bytes;
    const ContentFingerprint expected = CFingerprintBuilder::Of(loaded);
    const Bytes theirs = WithFills(loaded, 2);
    CAgiGame other;
    ASSERT_TRUE(other.Open(folder));
    ASSERT_EQ(other.SavePicture(2, theirs).status, GameSaveStatus::saved);
    const auto files = ReadAllFiles(folder);
    for (const Bytes& mine : {WithFills(loaded, 1), loaded}) {
      EXPECT_EQ(game.SavePicture(2, mine, expected).status, GameSaveStatus::changedUnderneath);
      EXPECT_EQ(ReadAllFiles(folder), files);
    }
    EXPECT_EQ(game.SavePicture(2, theirs, expected).status, GameSaveStatus::unchanged);
    const Bytes next = WithFills(theirs, 1);
    EXPECT_EQ(game.SavePicture(2, next, CFingerprintBuilder::Of(theirs)).status, GameSaveStatus::saved);
    EXPECT_EQ(ReadGamePicture(folder, 2), next);
  }
}

}  // namespace

