// A long request to the built quorvel-repeat, stopped by Ctrl+C as Cancel
// stops it in the window: the copies made so far are kept and saved, the
// Information text says the repetition was cancelled, and the program then
// ends as interrupted. On a terminal the request shows its progress first.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <regex>
#include <string>

#include "document/count_text.h"
#include "tests/support/picture_makers.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#ifndef QUORVEL_REPEAT_PROGRAM
#error "QUORVEL_REPEAT_PROGRAM must name the built quorvel-repeat"
#endif

namespace {

// Colour 1 and a fill at (10, 20), then colour commands enough to make the
// picture too large for a game whatever the copies, and the end. With an x
// offset of 128 the copies alternate between x 138 and 10 and never leave the
// canvas, so only the maximum would stop the request, long after the interrupt.
const Bytes FILL_HEAD = {0xF0, 0x01, 0xF8, 0x0A, 0x14};
constexpr std::size_t TAIL_COLOURS = 33000;
const std::vector<std::string> LONG_REQUEST = {"--command", "1", "--x-offset", "128", "--max-repetitions", "50000000"};
constexpr std::int64_t LONG_REQUEST_COPIES = 50000000;
// The loop hears of the interrupt each time it reports its progress.
constexpr std::int64_t REPORT_INTERVAL = 4096;
// Memory held once the request is well into its copies: millions of them.
constexpr std::int64_t MEMORY_OF_COPIES = std::int64_t{96} << 20;

// The picture with nCopies fills behind its fill.
Bytes WithCopies(std::int64_t nCopies) {
  Bytes bytes = FILL_HEAD;
  const Bytes copies = MakeAlternatingFills(static_cast<std::size_t>(nCopies));
  bytes.insert(bytes.end(), copies.begin(), copies.end());
  for (std::size_t i = 0; i < TAIL_COLOURS; ++i) bytes.insert(bytes.end(), {0xF0, 0x01});
  bytes.push_back(0xFF);
  return bytes;
}

const Bytes PICTURE = WithCopies(0);

class RepeatInterruptTest : public ::testing::Test {
protected:
  std::vector<std::string> LongRequest() {
    std::vector<std::string> arguments = {m_path};
    arguments.insert(arguments.end(), LONG_REQUEST.begin(), LONG_REQUEST.end());
    return arguments;
  }

  // The program said it was cancelled after some copies (none, if it was
  // interrupted before they began, when bMaybeNone), ended as interrupted,
  // and the picture holds exactly those copies. Gives the warning it then
  // gives, as the dialog's box after the save does.
  std::string ExpectCancelledAndSaved(const ProgramResult& result, bool bMaybeNone = false) {
    EXPECT_EQ(result.nSignal, SIGINT) << "exit status " << result.nExitStatus;
    std::smatch match;
    const std::regex cancelled(
        "The repetition was cancelled\\. ([0-9]+) repetitions of the operation were created\\. Modified picture "
        "resource was saved to disk\\.\n");
    if (!std::regex_match(result.standardOutput, match, cancelled)) {
      ADD_FAILURE() << result.standardOutput;
      return {};
    }
    const std::int64_t nCopies = std::stoll(match[1]);
    EXPECT_GT(nCopies + (bMaybeNone ? 1 : 0), 0);
    EXPECT_LT(nCopies, LONG_REQUEST_COPIES);
    EXPECT_EQ(nCopies % REPORT_INTERVAL, 0) << nCopies;
    const Bytes expected = WithCopies(nCopies);
    EXPECT_TRUE(ReadFileBytes(m_path) == expected) << "the picture does not hold the " << nCopies << " copies made";
    const std::string size = FormatThousands(static_cast<std::int64_t>(expected.size()));
    return "quorvel-repeat: warning: The picture is now " + size +
           " bytes long. An AGI game can hold a picture of at most 65,535 bytes, so this one cannot be put into a "
           "game as it is.";
  }

  CTempFolder m_folder;
  CTempFolder m_capture;
  std::string m_path = m_folder.Write("picture.001", PICTURE);
};

TEST_F(RepeatInterruptTest, CtrlCKeepsAndSavesTheCopiesMadeSoFar) {
  const int nProcess = StartProgram(QUORVEL_REPEAT_PROGRAM, LongRequest(), m_capture.GetPath());
  const bool bCopying = WaitUntilResidentAbove(nProcess, MEMORY_OF_COPIES, std::chrono::seconds(30));
  kill(nProcess, bCopying ? SIGINT : SIGKILL);
  const ProgramResult result = WaitForProgram(nProcess, QUORVEL_REPEAT_PROGRAM, m_capture.GetPath());
  ASSERT_TRUE(bCopying) << "quorvel-repeat never made its copies";
  const std::string warning = ExpectCancelledAndSaved(result);
  // Standard error is no terminal, so nothing was shown of the progress.
  EXPECT_EQ(result.standardError, warning + "\n");
}

// Ctrl+C while the program still reads the picture, long before its copies
// begin: the request is cancelled before its first copy and the picture
// saved as it was, never ended without a word.
TEST_F(RepeatInterruptTest, CtrlCWhileThePictureIsReadCancelsTheRequest) {
  // About two million fills take a while to read.
  Bytes large = FILL_HEAD;
  const Bytes fills = MakeAlternatingFills(2000000);
  large.insert(large.end(), fills.begin(), fills.end());
  large.push_back(0xFF);
  m_path = m_folder.Write("picture.001", large);
  const int nProcess = StartProgram(QUORVEL_REPEAT_PROGRAM, LongRequest(), m_capture.GetPath());
  const bool bReading = WaitUntilFileOpen(nProcess, m_path, std::chrono::seconds(30));
  kill(nProcess, bReading ? SIGINT : SIGKILL);
  const ProgramResult result = WaitForProgram(nProcess, QUORVEL_REPEAT_PROGRAM, m_capture.GetPath());
  ASSERT_TRUE(bReading) << "quorvel-repeat never read the picture";
  EXPECT_EQ(result.nSignal, SIGINT) << "exit status " << result.nExitStatus;
  EXPECT_EQ(result.standardOutput,
            "The repetition was cancelled. 0 repetitions of the operation were created. Modified picture resource "
            "was saved to disk.\n");
  EXPECT_TRUE(ReadFileBytes(m_path) == large);
}

// Killed in the middle of the request, before anything was written: the
// picture is as it was, with nothing left beside it.
TEST_F(RepeatInterruptTest, AKillInTheMiddleLeavesThePictureAsItWas) {
  const int nProcess = StartProgram(QUORVEL_REPEAT_PROGRAM, LongRequest(), m_capture.GetPath());
  const bool bCopying = WaitUntilResidentAbove(nProcess, MEMORY_OF_COPIES, std::chrono::seconds(30));
  kill(nProcess, SIGKILL);
  const ProgramResult result = WaitForProgram(nProcess, QUORVEL_REPEAT_PROGRAM, m_capture.GetPath());
  ASSERT_TRUE(bCopying) << "quorvel-repeat never made its copies";
  EXPECT_EQ(result.nSignal, SIGKILL);
  EXPECT_TRUE(ReadFileBytes(m_path) == PICTURE);
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"picture.001"});
}

TEST_F(RepeatInterruptTest, OnATerminalALongRequestShowsItsProgressUntilCtrlC) {
  const ProgramResult result =
      RunProgramOnTerminal(QUORVEL_REPEAT_PROGRAM, LongRequest(), m_capture.GetPath(), " made so far.", SIGINT);
  const std::string warning = ExpectCancelledAndSaved(result);
  // One line rewritten in place: back to its start, the text, the rest
  // cleared; the copies, then perhaps the save; cleared again at the end,
  // before the warning.
  const std::regex shown("(\rquorvel-repeat: [0-9,]+ copies made so far\\. The picture is [0-9,]+ "
                         "bytes long\\.\x1b\\[K)+"
                         "(\rquorvel-repeat: Saving the picture: [0-9,]+ of [0-9,]+ bytes written\\.\x1b\\[K)*"
                         "\r\x1b\\[K");
  const std::size_t nCleared = result.standardError.rfind("\x1b[K") + 3;
  EXPECT_TRUE(std::regex_match(result.standardError.substr(0, nCleared), shown))
      << testing::PrintToString(result.standardError);
  EXPECT_EQ(result.standardError.substr(nCleared), warning + "\r\n");
}

}  // namespace
