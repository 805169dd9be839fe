// Several quorvel-repeat processes saving into one copy of a game at once,
// version 2 and version 3, each into a picture of its own and all into the
// same picture; then the whole game is read back: every save that said
// "saved" is there, and nothing else changed. Short enough for every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "document/game_picture_source.h"
#include "document/picture_doc.h"
#include "model/agi_game.h"
#include "model/opcodes.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/program_run.h"
#include "tests/support/repeat_field_texts.h"

#ifndef QUORVEL_REPEAT_PROGRAM
#error "QUORVEL_REPEAT_PROGRAM must name the built quorvel-repeat"
#endif

namespace {

namespace fs = std::filesystem;

Bytes StreamOfCommand(const CPicCommand& command) {
  Bytes bytes = {command.GetOpcode()};
  bytes.insert(bytes.end(), command.GetArguments().begin(), command.GetArguments().end());
  return bytes;
}

constexpr int PROCESS_COUNT = 8;
constexpr int ROUNDS = 3;
// One copy a little to the right, anywhere on the canvas.
const RepeatFieldTexts ONE_COPY = {"1", "0", "0", "159", "0", "167", "1"};

struct Target {
  int nPicture = 0;
  int nLine = 0;
};

// A fill of the picture that one copy to the right can repeat; none when it has no such line.
std::optional<int> FindFill(const CAgiGame& game, int nPicture) {
  CPicCommandList list;
  if (!game.LoadPicture(nPicture, list)) return std::nullopt;
  int nLine = 0;
  for (const CPicCommand* pCommand = list.GetFirstCommand(); pCommand; pCommand = pCommand->GetNext(), ++nLine) {
    if (pCommand->GetOpcode() == OP_END_PICTURE) break;
    // Room for a copy 24 points to the right.
    if (pCommand->GetOpcode() == OP_FILL && pCommand->GetArgumentCount() == 2 && pCommand->GetArguments()[0] < 130) {
      return nLine;
    }
  }
  return std::nullopt;
}

std::vector<Target> FindTargets(const std::string& folder, int nCount) {
  CAgiGame game;
  EXPECT_TRUE(game.Open(folder));
  std::vector<Target> targets;
  for (const GamePictureEntry& entry : game.GetPictures()) {
    if (static_cast<int>(targets.size()) == nCount) break;
    if (!entry.IsReadable()) continue;
    if (const auto nLine = FindFill(game, entry.nNumber)) targets.push_back({entry.nNumber, *nLine});
  }
  return targets;
}

// What one run of the tool does to the picture, worked out by the document on a scratch copy.
Bytes RepeatOnce(const std::string& scratch, const Target& target) {
  std::string refusal;
  CPictureDoc document;
  document.Open(MakeGamePictureSource(scratch, target.nPicture, refusal));
  EXPECT_TRUE(document.Select(target.nLine));
  SetRepeatFields(document, ONE_COPY);
  document.Repeat(nullptr);
  EXPECT_TRUE(document.IsSaved()) << refusal;
  return document.GetCommandList().GetBytes();
}

std::vector<std::string> ArgumentsFor(const std::string& folder, const Target& target) {
  return {folder,          "--picture", std::to_string(target.nPicture), "--command", std::to_string(target.nLine),
          "--x-offset",    ONE_COPY[0], "--max-repetitions",            ONE_COPY[6]};
}

// Every entry and record of the game but the pictures named.
ReferenceSnapshot OthersOf(const std::string& folder, const std::vector<Target>& targets) {
  ReferenceSnapshot snapshot = SnapshotEntries(folder);
  for (const Target& target : targets) snapshot.erase({REFERENCE_PICTURES, target.nPicture});
  return snapshot;
}

class RepeatConcurrencyTest : public ::testing::TestWithParam<const char*> {
protected:
  std::string CopyOf(const std::string& name) {
    const std::string source = std::string(QUORVEL_CORPUS_GAMES_DIR) + "/" + GetParam();
    if (!fs::is_directory(source)) return {};
    return CopyGame(source, m_folder, name);
  }

  // Starts the tool once for each target, all at once; gives the results in order.
  std::vector<ProgramResult> RunAll(const std::string& folder, const std::vector<Target>& targets) {
    std::vector<int> processes;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      fs::create_directories(Capture(i));
      processes.push_back(StartProgram(QUORVEL_REPEAT_PROGRAM, ArgumentsFor(folder, targets[i]), Capture(i)));
    }
    std::vector<ProgramResult> results;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      results.push_back(WaitForProgram(processes[i], QUORVEL_REPEAT_PROGRAM, Capture(i)));
    }
    return results;
  }

  fs::path Capture(std::size_t i) const { return m_capture.GetPath() / std::to_string(i); }

  CTempFolder m_folder;
  CTempFolder m_capture;
};

TEST_P(RepeatConcurrencyTest, SavesOfDifferentPicturesAreAllKept) {
  const std::string folder = CopyOf("game");
  if (folder.empty()) GTEST_SKIP() << "the collection has no " << GetParam();
  const std::string scratch = CopyOf("scratch");
  const std::vector<Target> targets = FindTargets(folder, PROCESS_COUNT);
  ASSERT_GE(targets.size(), 3u);
  const ReferenceSnapshot others = OthersOf(folder, targets);
  for (int nRound = 0; nRound < ROUNDS; ++nRound) {
    SCOPED_TRACE("round " + std::to_string(nRound));
    const std::vector<ProgramResult> results = RunAll(folder, targets);
    for (std::size_t i = 0; i < targets.size(); ++i) {
      EXPECT_EQ(results[i].nExitStatus, 0) << results[i].standardError;
      EXPECT_NE(results[i].standardOutput.find("was saved to disk"), std::string::npos) << results[i].standardOutput;
      EXPECT_EQ(ReadGamePicture(folder, targets[i].nPicture), RepeatOnce(scratch, targets[i]))
          << "picture " << targets[i].nPicture;
    }
    EXPECT_EQ(DescribeOtherChanges(others, OthersOf(folder, targets), -1), "");
  }
}

// Each run copies the fill by an x offset of its own. Every run that said
// "saved" loaded the picture as the run saved before it left it, so its copy
// is there, behind the fill; the others were refused, as a picture changed
// underneath, and left nothing.
TEST_P(RepeatConcurrencyTest, SavesOfTheSamePictureAreKeptOrRefused) {
  const std::string folder = CopyOf("game");
  if (folder.empty()) GTEST_SKIP() << "the collection has no " << GetParam();
  const std::vector<Target> found = FindTargets(folder, 1);
  ASSERT_EQ(found.size(), 1u);
  const Target target = found[0];
  const ReferenceSnapshot others = OthersOf(folder, found);
  const Bytes original = ReadGamePicture(folder, target.nPicture);
  std::vector<int> savedOffsets;
  for (int nRound = 0; nRound < ROUNDS; ++nRound) {
    std::vector<int> processes;
    for (int i = 0; i < PROCESS_COUNT; ++i) {
      std::vector<std::string> arguments = ArgumentsFor(folder, target);
      arguments[6] = std::to_string(1 + nRound * PROCESS_COUNT + i);
      fs::create_directories(Capture(i));
      processes.push_back(StartProgram(QUORVEL_REPEAT_PROGRAM, arguments, Capture(i)));
    }
    for (int i = 0; i < PROCESS_COUNT; ++i) {
      const ProgramResult result = WaitForProgram(processes[i], QUORVEL_REPEAT_PROGRAM, Capture(i));
      if (result.nExitStatus == 0) {
        savedOffsets.push_back(1 + nRound * PROCESS_COUNT + i);
        continue;
      }
      EXPECT_NE(result.standardError.find("was changed by another program since Quorvel opened it"), std::string::npos)
          << result.standardError;
    }
  }
  EXPECT_GE(savedOffsets.size(), static_cast<std::size_t>(ROUNDS));
  CPicCommandList before, after;
  ASSERT_TRUE(before.LoadFromBytes(original));
  ASSERT_TRUE(after.LoadFromBytes(ReadGamePicture(folder, target.nPicture)));
  const auto nCopies = static_cast<std::int32_t>(savedOffsets.size());
  ASSERT_EQ(after.GetCommandCount(), before.GetCommandCount() + nCopies);
  const CPicCommand* pFill = before.GetCommandAt(target.nLine);
  std::vector<int> copiedOffsets;
  for (std::int32_t n = 0; n < nCopies; ++n) {
    const CPicCommand* pCopy = after.GetCommandAt(target.nLine + 1 + n);
    ASSERT_EQ(pCopy->GetOpcode(), OP_FILL);
    EXPECT_EQ(pCopy->GetArguments()[1], pFill->GetArguments()[1]);
    copiedOffsets.push_back(pCopy->GetArguments()[0] - pFill->GetArguments()[0]);
  }
  std::sort(copiedOffsets.begin(), copiedOffsets.end());
  EXPECT_EQ(copiedOffsets, savedOffsets);
  for (std::int32_t n = 0; n < before.GetCommandCount(); ++n) {
    const std::int32_t nAfter = n <= target.nLine ? n : n + nCopies;
    EXPECT_EQ(StreamOfCommand(*after.GetCommandAt(nAfter)), StreamOfCommand(*before.GetCommandAt(n))) << n;
  }
  EXPECT_EQ(DescribeOtherChanges(others, OthersOf(folder, found), -1), "");
}

INSTANTIATE_TEST_SUITE_P(Games, RepeatConcurrencyTest, ::testing::Values("buddhies", "kq4dem"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
