// Runs of commands of every real picture of the collection, repeated as one
// group and compared with the plain reference of the rules: the copies the
// list gets, the copies and the exact count of the preview, and an undo that
// gives the picture back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "model/pic_command_list.h"
#include "model/repetition_loop.h"
#include "model/repetition_preview.h"
#include "model/run_plan.h"
#include "tests/model/reference_run.h"
#include "tests/support/picture_lists.h"

#ifndef QUORVEL_CORPUS_PICTURES_DIR
#error "QUORVEL_CORPUS_PICTURES_DIR must name the folder of real pictures"
#endif

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FindPictures() {
  std::vector<fs::path> pictures;
  if (!fs::is_directory(QUORVEL_CORPUS_PICTURES_DIR)) return pictures;
  for (const auto& entry : fs::recursive_directory_iterator(QUORVEL_CORPUS_PICTURES_DIR)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("picture.")) {
      pictures.push_back(entry.path());
    }
  }
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// Small and wrapping steps, and half the canvas, which only the maximum stops.
const RepeatShift SHIFTS[] = {{1, 1, 0, 159, 0, 167},  {-3, 2, 0, 159, 0, 167},  {10, -10, 5, 150, 5, 160},
                              {128, 0, 0, 159, 0, 167}, {-200, 77, 0, 159, 0, 167}, {0, 128, 0, 159, 0, 167}};
constexpr int REQUESTS_PER_PICTURE = 24;
constexpr std::int32_t LONGEST_RUN = 6;

struct Tally {
  long nRequests = 0, nCopies = 0, nPlotCopies = 0, nSplatterPlotCopies = 0, nRefusedWhole = 0;
};

// The copies of the request as the preview keeps them, command by command, and how many Repeat makes.
Bytes PreviewedCopies(CPicCommandList& list, CommandRun run, const RepeatShift& shift, std::int32_t nMax,
                      std::int32_t& nRepeatCount) {
  nRepeatCount = -1;
  const std::optional<RunPlan> plan = PlanRun(list, run);
  if (!plan) return {};
  const PreviewCopies preview =
      PreviewRepetitions(*plan, *list.GetCommandAt(run.nFirst), list.GetByteSize(), shift, nMax, nMax);
  nRepeatCount = preview.nRepeatCount;
  Bytes bytes;
  for (std::int32_t k = 0; k < preview.nCount; ++k) {
    for (std::int32_t i = 0; i < preview.GetRunLength(); ++i) {
      bytes.push_back(preview.OpcodeOf(i));
      const auto arguments = preview.ArgumentsOf(k, i);
      bytes.insert(bytes.end(), arguments.begin(), arguments.end());
    }
  }
  return bytes;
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

TEST(RunCorpusTest, RunsRepeatAsTheReferenceSaysOnEveryPicture) {
  const std::vector<fs::path> pictures = FindPictures();
  ASSERT_FALSE(pictures.empty()) << QUORVEL_CORPUS_PICTURES_DIR;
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
      const RepeatShift& shift = SHIFTS[(nRequest + nPicture) % std::size(SHIFTS)];
      SCOPED_TRACE(testing::Message() << "run " << nFirst << "+" << nLength << ", request " << nRequest);
      CheckRequest(list, opened, {nFirst, nLength}, shift, 1 + nRequest % 5, tally);
      if (HasFatalFailure()) return;
    }
    ASSERT_EQ(StreamOf(list), bytes);
  }
  std::printf("%ld requests, %ld copies of runs, %ld of pen plots (%ld splatter), %ld runs refused whole\n",
              tally.nRequests, tally.nCopies, tally.nPlotCopies, tally.nSplatterPlotCopies, tally.nRefusedWhole);
  EXPECT_GT(tally.nCopies, 1000);
  EXPECT_GT(tally.nSplatterPlotCopies, 10);
}

}  // namespace
