// Every picture of the collection: random runs moved, mirrored and deleted
// as the plain reference of edits says, and pasted into another picture so
// that the pasted run draws the same pixels as at its source and every later
// command of the target draws with the state it had before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

#include "document/command_text.h"
#include "document/edit_texts.h"
#include "document/picture_doc.h"
#include "model/draw_state.h"
#include "model/edit_command.h"
#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "model/run_delete.h"
#include "model/run_mirror.h"
#include "model/run_paste.h"
#include "model/run_plan.h"
#include "tests/support/picture_lists.h"
#include "tests/support/reference_edits.h"

#ifndef QUORVEL_CORPUS_PICTURES_DIR
#error "QUORVEL_CORPUS_PICTURES_DIR must name the folder of real pictures"
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t LONGEST_RUN = 6;
constexpr int EDITS_PER_PICTURE = 6;

std::vector<fs::path> FindPictures() {
  std::vector<fs::path> pictures;
  const fs::path dir = QUORVEL_CORPUS_PICTURES_DIR;
  if (!fs::is_directory(dir)) return pictures;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("picture.")) {
      pictures.push_back(entry.path());
    }
  }
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

RefRun RefOf(const CommandSequence& commands) {
  RefRun run;
  for (const EditCommand& command : commands) run.push_back({command.opcode, command.arguments});
  return run;
}

RefState RefOf(const PictureDrawState& s) {
  return {s.bVisualOn, s.bPriorityOn, s.visualColour, s.priorityColour, s.pen};
}

std::optional<RefRefusal> RefOf(const std::optional<EditRefusal>& refusal) {
  if (!refusal) return std::nullopt;
  return RefRefusal{static_cast<int>(refusal->kind), refusal->nCommand, {refusal->from.x, refusal->from.y},
                    {refusal->to.x, refusal->to.y}};
}

// What the random edits met, so that a test that checks nothing shows.
struct Tally {
  long nMade = 0, nOffCanvas = 0, nLinesMadeAbsolute = 0, nPastesWithState = 0, nPastes = 0;
};

void Count(const RunEdit& edit, const CommandSequence& commands, Tally& tally) {
  if (edit.refusal) {
    tally.nOffCanvas += edit.refusal->kind == EditRefusalKind::LeavesCanvas;
    return;
  }
  ++tally.nMade;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    tally.nLinesMadeAbsolute += commands[i].opcode != edit.commands[i].opcode;
  }
}

void ExpectSameEdit(const RunEdit& edit, const RefEdit& expected, const std::string& what) {
  EXPECT_EQ(RefOf(edit.refusal), expected.refusal) << what;
  EXPECT_EQ(RefOf(edit.commands), expected.commands) << what;
}

// A picture loaded with the index of its end, where the listed lines stop.
struct OpenedPicture {
  CPicCommandList list;
  CommandSequence commands;
  std::int32_t nListed = 0;
};

bool Open(OpenedPicture& picture, const CTempFolder& folder, const fs::path& path) {
  if (!LoadCopyOf(picture.list, folder, path.string())) return false;
  picture.commands = ReadRunCommands(picture.list, {0, picture.list.GetCommandCount()});
  const auto end = std::find_if(picture.commands.begin(), picture.commands.end(),
                                [](const EditCommand& c) { return c.opcode == OP_END_PICTURE; });
  picture.nListed = static_cast<std::int32_t>(std::min(end + 1, picture.commands.end()) - picture.commands.begin());
  return picture.nListed > 0;
}

CommandRun RandomRun(std::mt19937& random, std::int32_t nListed) {
  const std::int32_t nFirst = std::uniform_int_distribution<std::int32_t>(0, nListed - 1)(random);
  const std::int32_t nLongest = std::min(LONGEST_RUN, nListed - nFirst);
  return {nFirst, std::uniform_int_distribution<std::int32_t>(1, nLongest)(random)};
}

void CheckEditsOf(const OpenedPicture& picture, std::mt19937& random, const std::string& name, Tally& tally) {
  std::uniform_int_distribution<int> offset(-24, 24);
  for (int i = 0; i < EDITS_PER_PICTURE; ++i) {
    const CommandRun run = RandomRun(random, picture.nListed);
    const auto first = picture.commands.begin() + run.nFirst;
    const CommandSequence commands(first, first + run.nLength);
    const RefRun ref = RefOf(commands);
    const std::uint8_t pen = DrawStateAt(picture.list, run.nFirst).pen;
    ASSERT_EQ(pen, RefPenAt(RefOf(picture.commands), static_cast<std::size_t>(run.nFirst)));
    const std::string what = name + " run " + std::to_string(run.nFirst) + "+" + std::to_string(run.nLength);
    EXPECT_EQ(RefOf(FindEndInRun(commands)), RefDelete(ref)) << what;
    const int nX = offset(random), nY = offset(random);
    const RunEdit moved = MoveRun(commands, pen, nX, nY);
    ExpectSameEdit(moved, RefMove(ref, pen, nX, nY), what + " moved");
    Count(moved, commands, tally);
    const bool bHorizontal = random() % 2 == 0, bCanvas = random() % 2 == 0;
    const RunEdit mirrored = MirrorRun(commands, pen, bHorizontal ? MirrorAxis::Horizontal : MirrorAxis::Vertical,
                                       bCanvas ? MirrorAbout::Canvas : MirrorAbout::Run);
    ExpectSameEdit(mirrored, RefMirror(ref, pen, bHorizontal, bCanvas), what + " mirrored");
    Count(mirrored, commands, tally);
  }
}

// The relative lines with a right step of 7, which the few pictures that
// have them give too seldom to a random run: each mirrored left to right.
void CheckLinesWithLongRightSteps(const OpenedPicture& picture, const std::string& name, Tally& tally) {
  for (std::int32_t i = 0; i < picture.nListed; ++i) {
    const EditCommand& command = picture.commands[static_cast<std::size_t>(i)];
    if (command.opcode != OP_DRAW_RELATIVE_LINE) continue;
    const auto steps = command.arguments.begin() + std::min<std::ptrdiff_t>(2, std::ssize(command.arguments));
    const bool bLongRight =
        std::any_of(steps, command.arguments.end(), [](std::uint8_t step) { return step >> 4 == 7; });
    if (!bLongRight) continue;
    const RunEdit mirrored = MirrorRun({command}, SOLID_PEN, MirrorAxis::Horizontal, MirrorAbout::Run);
    ExpectSameEdit(mirrored, RefMirror(RefOf(CommandSequence{command}), 0, true, false),
                   name + " line " + std::to_string(i) + " mirrored");
    Count(mirrored, {command}, tally);
  }
}

// The screens and state after drawing the first nCount commands.
struct Drawn {
  PictureScreens screens;
  PictureDrawState state;
};

void DrawFirst(CPictureRenderer& renderer, const CommandSequence& commands, std::size_t nFrom, std::size_t nTo) {
  for (std::size_t i = nFrom; i < nTo; ++i) renderer.DrawCommand(commands[i].opcode, commands[i].arguments);
}

// Pastes a run of source behind a line of target and checks the drawing.
void CheckPaste(const OpenedPicture& source, OpenedPicture& target, std::mt19937& random, const std::string& what,
                Tally& tally) {
  // The run may not hold the end, which stays the last listed line.
  if (source.nListed < 2) return;
  const CommandRun run = RandomRun(random, source.nListed - 1);
  const auto nFirst = static_cast<std::size_t>(run.nFirst);
  const CommandClip clip{DrawStateAt(source.list, run.nFirst),
                         CommandSequence(source.commands.begin() + run.nFirst,
                                         source.commands.begin() + run.nFirst + run.nLength)};
  ASSERT_FALSE(FindEndInRun(clip.commands));
  const std::int32_t nLine = std::uniform_int_distribution<std::int32_t>(0, target.nListed - 1)(random);
  const bool bEnd = target.commands[static_cast<std::size_t>(nLine)].opcode == OP_END_PICTURE;
  const std::size_t nAt = static_cast<std::size_t>(bEnd ? nLine : nLine + 1);
  const PictureDrawState targetState = DrawStateAt(target.list, static_cast<std::int32_t>(nAt));
  ASSERT_EQ(RefOf(targetState), RefStateAt(RefOf(target.commands), nAt));
  const PastedRun pasted = PasteClip(clip, targetState);
  ++tally.nPastes;
  tally.nPastesWithState += pasted.nSetting + pasted.nRestoring > 0;
  ASSERT_EQ(RefOf(pasted.commands), RefPaste(RefOf(clip.commands), RefOf(clip.state), RefOf(targetState))) << what;

  CommandSequence after = target.commands;
  after.insert(after.begin() + static_cast<std::ptrdiff_t>(nAt), pasted.commands.begin(), pasted.commands.end());

  // At the source: the background, then the run drawn over it.
  PictureScreens atSource, atTarget;
  CPictureRenderer sourceRenderer(atSource);
  DrawFirst(sourceRenderer, source.commands, 0, nFirst);
  const PictureScreens background = atSource;
  DrawFirst(sourceRenderer, source.commands, nFirst, nFirst + clip.commands.size());

  // In the target: the state the setting commands leave, and the run over the same background.
  CPictureRenderer targetRenderer(atTarget);
  const std::size_t nRunAt = nAt + static_cast<std::size_t>(pasted.nSetting);
  DrawFirst(targetRenderer, after, 0, nRunAt);
  ASSERT_EQ(targetRenderer.GetState(), clip.state) << what;
  atTarget = background;
  DrawFirst(targetRenderer, after, nRunAt, nRunAt + clip.commands.size());
  ASSERT_TRUE(atTarget.visual == atSource.visual && atTarget.priority == atSource.priority) << what;

  // Every later command of the target sees the state it saw before.
  PictureScreens before, pastedScreens;
  CPictureRenderer beforeRenderer(before), afterRenderer(pastedScreens);
  DrawFirst(beforeRenderer, target.commands, 0, nAt);
  DrawFirst(afterRenderer, after, 0, nAt + pasted.commands.size());
  for (std::size_t i = nAt; i < target.commands.size(); ++i) {
    ASSERT_EQ(afterRenderer.GetState(), beforeRenderer.GetState()) << what << " at later command " << i;
    DrawFirst(beforeRenderer, target.commands, i, i + 1);
    DrawFirst(afterRenderer, after, i + pasted.commands.size(), i + pasted.commands.size() + 1);
  }
  // And the list takes the pasted commands where the model put them.
  ASSERT_TRUE(target.list.InsertCommands(static_cast<std::int32_t>(nAt), StreamOfCommands(pasted.commands)));
  ASSERT_EQ(StreamOf(target.list), StreamOfCommands(after)) << what;
  ASSERT_TRUE(target.list.RemoveCommands(static_cast<std::int32_t>(nAt),
                                         static_cast<std::int32_t>(pasted.commands.size())));
}

TEST(EditCorpusTest, EditsMatchTheReferenceAndPastesDrawAsAtTheirSource) {
  const std::vector<fs::path> pictures = FindPictures();
  ASSERT_FALSE(pictures.empty()) << "no pictures under " << QUORVEL_CORPUS_PICTURES_DIR;
  std::mt19937 random(21);
  CTempFolder folder;
  Tally tally;
  for (const fs::path& path : pictures) {
    OpenedPicture picture, target;
    if (!Open(picture, folder, path)) continue;
    CheckEditsOf(picture, random, path.string(), tally);
    CheckLinesWithLongRightSteps(picture, path.string(), tally);
    const fs::path& other = pictures[random() % pictures.size()];
    if (!Open(target, folder, other)) continue;
    CheckPaste(picture, target, random, path.string() + " into " + other.string(), tally);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(tally.nMade, 0);
  EXPECT_GT(tally.nOffCanvas, 0);
  EXPECT_GT(tally.nLinesMadeAbsolute, 0);
  EXPECT_GT(tally.nPastesWithState, tally.nPastes / 4);
  std::printf("%ld edits made, %ld refused off the canvas, %ld relative lines made absolute; %ld of %ld pastes "
              "carried state\n", tally.nMade, tally.nOffCanvas, tally.nLinesMadeAbsolute, tally.nPastesWithState,
              tally.nPastes);
}

// The reference's refusal as the document words it, about the list's command.
std::string RefusalText(EditVerb verb, const RefRefusal& refusal, CPicCommandList& list, std::int32_t nFirst) {
  const EditRefusal asModel{static_cast<EditRefusalKind>(refusal.nKind), refusal.nCommand,
                            {refusal.from.x, refusal.from.y}, {refusal.to.x, refusal.to.y}};
  return FormatEditRefusal(verb, asModel, FormatCommandLine(*list.GetCommandAt(nFirst + refusal.nCommand)));
}

// The document on every picture: a random run moved and another mirrored,
// with the file's bytes and the Information text as the reference says.
TEST(EditCorpusTest, TheDocumentSavesAndSaysWhatTheReferenceMakes) {
  const std::vector<fs::path> pictures = FindPictures();
  ASSERT_FALSE(pictures.empty());
  std::mt19937 random(2121);
  std::uniform_int_distribution<int> offset(-24, 24);
  CTempFolder folder;
  long nSaved = 0;
  for (const fs::path& path : pictures) {
    OpenedPicture picture;
    if (!Open(picture, folder, path)) continue;
    const CommandRun run = RandomRun(random, picture.nListed);
    const RefRun whole = RefOf(picture.commands);
    const RefRun ref(whole.begin() + run.nFirst, whole.begin() + run.nFirst + run.nLength);
    const int pen = RefPenAt(whole, static_cast<std::size_t>(run.nFirst));
    const std::string copy = folder.Write("edited", StreamOf(picture.list));
    CPictureDoc document;
    document.OpenFile(copy);
    ASSERT_TRUE(document.SelectRun(run.nFirst, run.nLength)) << path;
    const int nX = offset(random), nY = offset(random);
    document.SetFieldText(RepeatField::XOffset, std::to_string(nX));
    document.SetFieldText(RepeatField::YOffset, std::to_string(nY));
    if (nX == 0 && nY == 0) continue;
    const RefEdit expected = RefMove(ref, pen, nX, nY);
    document.Move();
    RefRun after = whole;
    if (!expected.refusal) {
      std::copy(expected.commands.begin(), expected.commands.end(), after.begin() + run.nFirst);
      EXPECT_EQ(document.GetInformation(), FormatMoveResult(run.nLength, nX, nY, true)) << path;
      ++nSaved;
    } else {
      EXPECT_EQ(document.GetInformation(), RefusalText(EditVerb::Move, *expected.refusal, picture.list, run.nFirst))
          << path;
    }
    Bytes bytes;
    for (const RefCommand& command : after) {
      bytes.push_back(command.opcode);
      bytes.insert(bytes.end(), command.arguments.begin(), command.arguments.end());
    }
    ASSERT_EQ(ReadFileBytes(copy), bytes) << path;
    // Undo gives back the picture as it was opened.
    if (!expected.refusal) document.Undo();
    ASSERT_EQ(ReadFileBytes(copy), StreamOf(picture.list)) << path;
  }
  EXPECT_GT(nSaved, static_cast<long>(pictures.size() / 2));
}

}  // namespace
