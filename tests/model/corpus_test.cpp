// Every real picture of the collection that the build names: load, save back
// byte for byte, stay well framed after repeats of its drawing commands, and
// repeat runs of its commands as the plain reference of runs says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/repetition_loop.h"
#include "model/repetition_preview.h"
#include "model/run_plan.h"
#include "tests/model/reference_picture.h"
#include "tests/model/reference_run.h"
#include "tests/support/picture_lists.h"

#ifndef QUORVEL_CORPUS_PICTURES_DIR
#error "QUORVEL_CORPUS_PICTURES_DIR must name the folder of real pictures"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path PICTURES_DIR = QUORVEL_CORPUS_PICTURES_DIR;

std::vector<fs::path> FindCorpusPictures() {
  std::vector<fs::path> pictures;
  if (!fs::is_directory(PICTURES_DIR)) return pictures;
  for (const auto& entry : fs::recursive_directory_iterator(PICTURES_DIR)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("picture.")) {
      pictures.push_back(entry.path());
    }
  }
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// The pictures that the manifest.tsv of each game folder lists: its first
// column, after a header line, is the resource number NNN of picture.NNN.
std::vector<fs::path> ListManifestPictures() {
  std::vector<fs::path> pictures;
  if (!fs::is_directory(PICTURES_DIR)) return pictures;
  for (const auto& game : fs::directory_iterator(PICTURES_DIR)) {
    std::ifstream manifest(game.path() / "manifest.tsv");
    std::string line;
    std::getline(manifest, line);
    while (std::getline(manifest, line)) {
      char name[16];
      std::snprintf(name, sizeof name, "picture.%03d", std::stoi(line));
      pictures.push_back(game.path() / name);
    }
  }
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

std::size_t CountGames(const std::vector<fs::path>& pictures) {
  std::set<fs::path> games;
  for (const fs::path& picture : pictures) games.insert(picture.parent_path());
  return games.size();
}

struct Shift {
  std::int32_t nX, nY, nMaxRepetitions;
};

// Small steps, wrapping steps and a no-op step, each repeated a few times.
const Shift SHIFTS[] = {{1, 1, 3}, {-3, 2, 4}, {10, -10, 2}, {128, 0, 5}, {0, 0, 2}, {-200, 77, 2}};

// Runs of commands: small and wrapping steps, and half the canvas, which only the maximum stops.
const RepeatShift RUN_SHIFTS[] = {{1, 1, 0, 159, 0, 167},   {-3, 2, 0, 159, 0, 167},    {10, -10, 5, 150, 5, 160},
                                  {128, 0, 0, 159, 0, 167}, {-200, 77, 0, 159, 0, 167}, {0, 128, 0, 159, 0, 167}};
constexpr int REQUESTS_PER_PICTURE = 24;
constexpr std::int32_t LONGEST_RUN = 6;

struct Tally {
  long nRequests = 0, nCopies = 0, nPlotCopies = 0, nSplatterPlotCopies = 0, nRefusedWhole = 0;
};

// The copies of the request as the preview keeps them, and how many Repeat makes.
Bytes PreviewedCopies(CPicCommandList& list, CommandRun run, const RepeatShift& shift, std::int32_t nMax,
                      std::int32_t& nRepeatCount) {
  nRepeatCount = -1;
  const std::optional<RunPlan> plan = PlanRun(list, run);
  if (!plan) return {};
  const PreviewCopies preview =
      PreviewRepetitions(*plan, *list.GetCommandAt(run.nFirst), list.GetByteSize(), shift, nMax, nMax);
  nRepeatCount = preview.nRepeatCount;
  return StreamOfCopies(preview);
}

// The bytes of the nCommands commands from nFirst on.
Bytes BytesOf(const ReferencePicture& picture, std::size_t nFirst, std::size_t nCommands) {
  ReferencePicture part;
  part.commands.assign(picture.commands.begin() + static_cast<std::ptrdiff_t>(nFirst),
                       picture.commands.begin() + static_cast<std::ptrdiff_t>(nFirst + nCommands));
  return part.Stream();
}

void CheckRequest(CPicCommandList& list, const ReferencePicture& opened, CommandRun run, const RepeatShift& shift,
                  std::int32_t nMax, Tally& tally) {
  ReferencePicture expected = opened;
  const auto nFirst = static_cast<std::size_t>(run.nFirst);
  const auto nLength = static_cast<std::size_t>(run.nLength);
  const std::int32_t nExpected = ReferenceRepeatRun(expected, nFirst, nLength, shift, nMax);
  std::int32_t nRepeatCount = 0;
  const Bytes previewed = PreviewedCopies(list, run, shift, nMax, nRepeatCount);
  std::int32_t nMade = -1;
  RepeatInSequence(list, run, shift, nMax, nullptr, nMade);
  ASSERT_EQ(nMade, nExpected);
  ASSERT_EQ(nRepeatCount, nExpected);
  ASSERT_EQ(StreamOf(list), expected.Stream());
  ASSERT_EQ(previewed, BytesOf(expected, nFirst + nLength, nLength * static_cast<std::size_t>(nMade)));
  ASSERT_TRUE(list.RemoveCommands(run.nFirst + run.nLength, nMade * run.nLength));
  ++tally.nRequests;
  tally.nCopies += nMade;
  std::uint8_t pen = reference_run_detail::PenBefore(opened, nFirst);
  for (std::size_t i = nFirst; i < nFirst + nLength; ++i) {
    const ReferenceCommand& command = opened.commands[i];
    if (command.opcode == 0xF9 && !command.arguments.empty()) pen = command.arguments[0];
    if (command.opcode != 0xFA) continue;
    tally.nPlotCopies += nMade;
    if (pen & 0x20) tally.nSplatterPlotCopies += nMade;
  }
  if (nMade == 0 && !reference_run_detail::IsRepeatable(opened, nFirst, nLength)) ++tally.nRefusedWhole;
}

class CorpusTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { s_pictures = FindCorpusPictures(); }
  static std::vector<fs::path> s_pictures;
};
std::vector<fs::path> CorpusTest::s_pictures;

// Says which collection the run used, so that a run on the small sample is
// never mistaken for one on the full collection.
TEST_F(CorpusTest, CollectionIsThere) {
  std::printf("picture collection: %s, %zu pictures of %zu games\n", PICTURES_DIR.string().c_str(), s_pictures.size(),
              CountGames(s_pictures));
  RecordProperty("pictures", static_cast<int>(s_pictures.size()));
  ASSERT_FALSE(s_pictures.empty()) << "no real pictures under " << PICTURES_DIR;
  // A picture the manifests name but the folder lacks would go untested unnoticed.
  EXPECT_EQ(s_pictures, ListManifestPictures()) << "the files under " << PICTURES_DIR << " and their manifests differ";
}

TEST_F(CorpusTest, EveryPictureSavesBackByteForByte) {
  ASSERT_FALSE(s_pictures.empty()) << PICTURES_DIR;
  CTempFolder folder;
  CPicCommandList list;
  for (const fs::path& picture : s_pictures) {
    const Bytes bytes = ReadFileBytes(picture.string());
    const std::string copy = folder.Write("picture", bytes);
    ASSERT_TRUE(list.LoadFromFile(copy)) << picture;
    ASSERT_EQ(DescribeBrokenInvariant(list), "") << picture;
    ASSERT_TRUE(list.SaveToFile(copy)) << picture;
    ASSERT_EQ(ReadFileBytes(copy), bytes) << picture;
  }
}

// The expected picture is built command by command: each drawing command is
// followed by the copies that the plain model makes of it on its own.
TEST_F(CorpusTest, RepeatsKeepEveryPictureWellFramed) {
  ASSERT_FALSE(s_pictures.empty()) << PICTURES_DIR;
  CTempFolder folder;
  CPicCommandList list;
  long nCopies = 0;
  for (std::size_t nPicture = 0; nPicture < s_pictures.size(); ++nPicture) {
    const fs::path& picture = s_pictures[nPicture];
    const Bytes bytes = ReadFileBytes(picture.string());
    const std::string copy = folder.Write("picture", bytes);
    ASSERT_TRUE(list.LoadFromFile(copy)) << picture;
    const Shift& shift = SHIFTS[nPicture % std::size(SHIFTS)];
    ReferencePicture expected;
    // The walk follows the links so that it reads no offsets in between.
    std::int32_t nIndex = 0;
    for (const CPicCommand* pCommand = list.GetCommandAt(0); pCommand; pCommand = pCommand->GetNext(), ++nIndex) {
      const auto arguments = pCommand->GetArguments();
      ReferencePicture alone{{{pCommand->GetOpcode(), Bytes(arguments.begin(), arguments.end())}}};
      expected.commands.push_back(alone.commands.front());
      if (pCommand->GetOpcode() < OP_DRAW_Y_CORNER || pCommand->GetOpcode() > OP_FILL) continue;
      std::int32_t nMade = 0;
      while (nMade < shift.nMaxRepetitions) {
        const std::int32_t nSource = nIndex + nMade;
        const bool bMade = list.RepeatCommand(nSource, nSource + 1, shift.nX, shift.nY, 0, 159, 0, 167);
        ASSERT_EQ(bMade, alone.Repeat(nMade, nMade + 1, shift.nX, shift.nY, 0, 159, 0, 167)) << picture;
        if (!bMade) break;
        expected.commands.push_back(alone.commands.back());
        ++nMade;
      }
      nCopies += nMade;
      for (std::int32_t i = 0; i < nMade; ++i, ++nIndex) pCommand = pCommand->GetNext();
    }
    ASSERT_EQ(DescribeBrokenInvariant(list), "") << picture;
    ASSERT_EQ(StreamOf(list), expected.Stream()) << picture;
    ASSERT_TRUE(list.SaveToFile(copy)) << picture;
    ASSERT_EQ(ReadFileBytes(copy), expected.Stream()) << picture;
  }
  EXPECT_GT(nCopies, 1000);
}

// Runs of every picture, compared with the plain reference of runs: the
// copies the list gets, the copies and the exact count of the preview, and
// the picture given back by taking the copies out again.
TEST_F(CorpusTest, RunsRepeatAsTheReferenceSays) {
  const std::vector<fs::path>& pictures = s_pictures;
  ASSERT_FALSE(pictures.empty()) << PICTURES_DIR;
  CTempFolder folder;
  CPicCommandList list;
  Tally tally;
  for (std::size_t nPicture = 0; nPicture < pictures.size(); ++nPicture) {
    SCOPED_TRACE(pictures[nPicture].string());
    const Bytes bytes = ReadFileBytes(pictures[nPicture].string());
    ASSERT_TRUE(LoadBytes(list, folder, bytes));
    const ReferencePicture opened = *ReferencePicture::Frame(bytes);
    const auto nCommands = static_cast<std::int32_t>(opened.commands.size());
    for (int nRequest = 0; nRequest < REQUESTS_PER_PICTURE && nCommands > 0; ++nRequest) {
      const std::int32_t nFirst = static_cast<std::int32_t>((nRequest * 37 + nPicture * 11) % nCommands);
      const std::int32_t nLength = std::min(1 + (nRequest % LONGEST_RUN), nCommands - nFirst);
      const RepeatShift& shift = RUN_SHIFTS[(nRequest + nPicture) % std::size(RUN_SHIFTS)];
      SCOPED_TRACE(testing::Message() << "run " << nFirst << "+" << nLength << ", request " << nRequest);
      CheckRequest(list, opened, {nFirst, nLength}, shift, 1 + nRequest % 5, tally);
      if (HasFatalFailure()) return;
    }
    ASSERT_EQ(StreamOf(list), bytes);
  }
  std::printf("%ld requests, %ld copies of runs, %ld of pen plots (%ld splatter), %ld runs refused whole\n",
              tally.nRequests, tally.nCopies, tally.nPlotCopies, tally.nSplatterPlotCopies, tally.nRefusedWhole);
  // Most requests make copies, and some copy plots of a splatter pen.
  EXPECT_GT(tally.nCopies, tally.nRequests / 2);
  EXPECT_GT(tally.nSplatterPlotCopies, 0);
}

}  // namespace
