// The built quorvel-repeat, run as a user runs it on a small picture: each
// command line, of one line or a run of lines, with its exit status, what it
// prints on both outputs and the bytes the picture then holds. Every refusal
// leaves the picture alone.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/picture_makers.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#ifndef QUORVEL_REPEAT_PROGRAM
#error "QUORVEL_REPEAT_PROGRAM must name the built quorvel-repeat"
#endif

namespace {

// Stands for the picture's path among the arguments of a case.
constexpr const char* PICTURE_ARGUMENT = "@";
constexpr const char* USAGE_HINT = " (quorvel-repeat --help explains the options)\n";

// Colour 1, an absolute line, colour 4, a fill at (10, 20), the end, and a
// command behind the end that the list does not show: lines 0 to 4.
const Bytes PICTURE = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF0, 0x04,
                       0xF8, 0x0A, 0x14, 0xFF, 0xF6, 0x01, 0x02, 0x03, 0x04};

const char* const LIST = "0\t0. Change picture draw color\n"
                         "1\t2. Draw absolute line\n"
                         "2\t7. Change picture draw color\n"
                         "3\t9. Fill\n"
                         "4\t12. End picture\n";

// The picture with fills at x 20, 30 and 40 behind the fill.
const Bytes THREE_FILLS = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x14,
                           0x14, 0xF8, 0x1E, 0x14, 0xF8, 0x28, 0x14, 0xFF, 0xF6, 0x01, 0x02, 0x03, 0x04};

// The picture with three copies of the colour and the fill, at x 20, 30 and 40.
const Bytes THREE_COLOURED_FILLS = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF0, 0x04, 0xF8, 0x0A, 0x14,
                                    0xF0, 0x04, 0xF8, 0x14, 0x14, 0xF0, 0x04, 0xF8, 0x1E, 0x14, 0xF0, 0x04,
                                    0xF8, 0x28, 0x14, 0xFF, 0xF6, 0x01, 0x02, 0x03, 0x04};

// The picture with nCopies fills behind the fill, alternately at x 138 and 10.
Bytes WithAlternatingFills(std::size_t nCopies) {
  Bytes bytes(PICTURE.begin(), PICTURE.begin() + 12);
  const Bytes copies = MakeAlternatingFills(nCopies);
  bytes.insert(bytes.end(), copies.begin(), copies.end());
  bytes.insert(bytes.end(), PICTURE.begin() + 12, PICTURE.end());
  return bytes;
}

std::string Failure(const std::string& message) { return "quorvel-repeat: " + message + "\n"; }

struct ToolCase {
  const char* name;
  std::vector<std::string> arguments;
  int nExitStatus;
  std::string standardOutput;
  std::string standardError;
  std::optional<Bytes> bytesAfter;  // none: the picture as it was
};

std::vector<ToolCase> MakeRequestCases() {
  const std::vector<std::string> fill = {PICTURE_ARGUMENT, "--command", "3"};
  const auto on = [&](std::vector<std::string> options) {
    std::vector<std::string> arguments = fill;
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  };
  return {
      {"list", {PICTURE_ARGUMENT, "--list"}, 0, LIST, "", std::nullopt},
      {"repeat", on({"--x-offset", "10", "--max-x", "45"}), 0,
       "3 repetitions of the operation were created. Modified picture resource was saved to disk.\n", "", THREE_FILLS},
      {"options in any order, and as --name=TEXT", {"--max-x=45", PICTURE_ARGUMENT, "--x-offset", "10", "--command=3"},
       0, "3 repetitions of the operation were created. Modified picture resource was saved to disk.\n", "",
       THREE_FILLS},
      {"a run of one line is the line", {PICTURE_ARGUMENT, "--commands", "3-3", "--x-offset", "10", "--max-x", "45"},
       0, "3 repetitions of the operation were created. Modified picture resource was saved to disk.\n", "",
       THREE_FILLS},
      {"a run of colour and fill", {PICTURE_ARGUMENT, "--commands", "2-3", "--x-offset", "10", "--max-x", "45"}, 0,
       "3 repetitions of the operation were created. Modified picture resource was saved to disk.\n", "",
       THREE_COLOURED_FILLS},
      {"dry run of a run", {PICTURE_ARGUMENT, "--commands", "2-3", "--x-offset", "10", "--max-x", "45", "--dry-run"},
       0, "Repeat makes 3 copies\n33 of 65,535 bytes after Repeat\n"
       "Interpreter memory: about 20,000 bytes free; it depends on the game\n", "", std::nullopt},
      {"dry run", on({"--x-offset", "10", "--max-x", "45", "--dry-run"}), 0,
       "Repeat makes 3 copies\n27 of 65,535 bytes after Repeat\n"
       "Interpreter memory: about 20,000 bytes free; it depends on the game\n", "", std::nullopt},
      {"dry run past the preview's cap counts every copy",
       on({"--x-offset", "128", "--max-repetitions", "50000", "--dry-run"}), 0,
       "Repeat makes 50,000 copies\n150,018 of 65,535 bytes after Repeat\n"
       "Interpreter memory: 150,018 bytes after Repeat, more than the about 20,000 bytes free; it depends on the game\n", "", std::nullopt},
      // Counted at once without making the copies; they stop where the picture would pass 2^31 - 1 bytes.
      {"dry run of the largest maximum", on({"--x-offset", "128", "--max-repetitions", "2147483647", "--dry-run"}), 0,
       "Repeat makes 715,827,876 copies\n2,147,483,646 of 65,535 bytes after Repeat\n"
       "Interpreter memory: 2,147,483,646 bytes after Repeat, more than the about 20,000 bytes free; it depends on the game\n", "", std::nullopt},
      {"no copy fits", on({"--x-offset", "-11"}), 0,
       "0 repetitions of the operation were created. Modified picture resource was saved to disk.\n", "", PICTURE},
      {"too large for a game", on({"--x-offset", "128", "--max-repetitions", "30000"}), 0,
       "30000 repetitions of the operation were created. Modified picture resource was saved to disk.\n",
       Failure("warning: The picture is now 90,018 bytes long. An AGI game can hold a picture of at most 65,535 "
               "bytes, so this one cannot be put into a game as it is."),
       WithAlternatingFills(30000)},
  };
}

std::string UntypedWarning(const std::string& option, const std::string& text, const std::string& number) {
  return Failure("warning: " + option + " '" + text + "' is read as " + number +
                 ", a text the window's field would not let one type");
}

// Texts the window's fields would not let one type are read as the dialog
// reads pasted text, with one warning each that gives the number.
std::vector<ToolCase> MakeUntypedTextCases() {
  const std::string threeFills =
      "3 repetitions of the operation were created. Modified picture resource was saved to disk.\n";
  const std::string fill[] = {PICTURE_ARGUMENT, "--command", "3"};
  const auto on = [&](std::vector<std::string> options) {
    std::vector<std::string> arguments(std::begin(fill), std::end(fill));
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  };
  return {
      {"letters and a plus in an offset, a point in a bound", on({"--x-offset", " +10abc", "--max-x", "45.9"}), 0,
       threeFills, UntypedWarning("--x-offset", " +10abc", "10") + UntypedWarning("--max-x", "45.9", "45"),
       THREE_FILLS},
      {"a sign in a bound", on({"--x-offset", "10", "--max-x", "45", "--min-x", "-4"}), 0, threeFills,
       UntypedWarning("--min-x", "-4", "-4"), THREE_FILLS},
      {"letters alone in an offset", on({"--y-offset", "down", "--x-offset", "10", "--max-x", "45", "--dry-run"}), 0,
       "Repeat makes 3 copies\n27 of 65,535 bytes after Repeat\n"
       "Interpreter memory: about 20,000 bytes free; it depends on the game\n",
       UntypedWarning("--y-offset", "down", "0"), std::nullopt},
      {"before the check that stops at it", on({"--y-offset", "1", "--max-y", "+200"}), 1, "",
       UntypedWarning("--max-y", "+200", "200") + Failure("The maximum y may not be greater than 167 (--max-y)"),
       std::nullopt},
      {"what the fields let one type", on({"--x-offset", "-10", "--y-offset", "5-1", "--min-y", "", "--dry-run"}), 1,
       "", Failure("A minimum y must be entered (--min-y)"), std::nullopt},
      {"the maximum repetitions takes anything", on({"--x-offset", "10", "--max-repetitions", "-x"}), 0,
       "0 repetitions of the operation were created. Modified picture resource was saved to disk.\n", "", PICTURE},
  };
}

// Each of the dialog's checks in its order, the first fault named with its option.
std::vector<ToolCase> MakeFieldFaultCases() {
  const struct {
    std::vector<std::string> options;
    const char* message;
  } faults[] = {
      {{"--x-offset", ""}, "An x offset must be entered (--x-offset)"},
      {{"--x-offset", "160", "--max-y", "999"}, "The x offset must be between -159 and 159 (--x-offset)"},
      {{"--x-offset", "1", "--y-offset", ""}, "A y offset must be entered (--y-offset)"},
      {{"--y-offset", "-168"}, "The y offset must be between -167 and 167 (--y-offset)"},
      {{}, "The x and y offsets cannot both be zero (--x-offset)"},
      {{"--y-offset", "1", "--min-x", ""}, "A minimum x must be entered (--min-x)"},
      {{"--y-offset", "1", "--max-x", ""}, "A maximum x must be entered (--max-x)"},
      {{"--y-offset", "1", "--max-x", "160"}, "The maximum x may not be greater than 159 (--max-x)"},
      {{"--y-offset", "1", "--min-x", "50", "--max-x", "40"},
       "The maximum x may not be smaller than the mimimum x (--max-x)"},
      {{"--y-offset", "1", "--min-y", ""}, "A minimum y must be entered (--min-y)"},
      {{"--y-offset", "1", "--max-y", ""}, "A maximum y must be entered (--max-y)"},
      {{"--y-offset", "1", "--max-y", "168"}, "The maximum y may not be greater than 167 (--max-y)"},
      {{"--y-offset", "1", "--min-y", "50", "--max-y", "40"},
       "The maximum y may not be smaller than the minimum y (--max-y)"},
      {{"--y-offset", "1", "--max-repetitions", ""},
       "A maximum number of repetitions must be given (--max-repetitions)"},
  };
  std::vector<ToolCase> cases;
  for (const auto& fault : faults) {
    for (const bool bDryRun : {false, true}) {
      std::vector<std::string> arguments = {PICTURE_ARGUMENT, "--command", "3"};
      arguments.insert(arguments.end(), fault.options.begin(), fault.options.end());
      if (bDryRun) arguments.push_back("--dry-run");
      cases.push_back({fault.message, arguments, 1, "", Failure(fault.message), std::nullopt});
    }
  }
  return cases;
}

std::vector<ToolCase> MakeRefusalCases() {
  const std::string noLine = "has no line ";
  return {
      {"a line behind the end", {PICTURE_ARGUMENT, "--command", "5", "--x-offset", "1"}, 1, "",
       Failure("@ has no line 5: its command list has lines 0 to 4"), std::nullopt},
      {"a line far past the list", {PICTURE_ARGUMENT, "--command", "2147483647"}, 1, "",
       Failure("@ has no line 2147483647: its command list has lines 0 to 4"), std::nullopt},
      {"a run past the end", {PICTURE_ARGUMENT, "--commands", "3-5", "--x-offset", "1"}, 1, "",
       Failure("@ has no lines 3 to 5: its command list has lines 0 to 4"), std::nullopt},
      {"a run as long as no list", {PICTURE_ARGUMENT, "--commands", "0-2147483647"}, 1, "",
       Failure("@ has no lines 0 to 2147483647: its command list has lines 0 to 4"), std::nullopt},
      {"a run that holds the end", {PICTURE_ARGUMENT, "--commands", "3-4", "--x-offset", "1"}, 1, "",
       Failure("The end picture command may not be repeated."), std::nullopt},
      {"no coordinates", {PICTURE_ARGUMENT, "--command", "0", "--x-offset", "1"}, 1, "",
       Failure("Commands that do not have x and y coordinates cannot be repeated."), std::nullopt},
      {"the end, even in a dry run", {PICTURE_ARGUMENT, "--command", "4", "--x-offset", "1", "--dry-run"}, 1, "",
       Failure("The end picture command may not be repeated."), std::nullopt},
      {"the line before the fields", {PICTURE_ARGUMENT, "--command", "0", "--x-offset", ""}, 1, "",
       Failure("Commands that do not have x and y coordinates cannot be repeated."), std::nullopt},
  };
}

std::vector<ToolCase> MakeUsageCases() {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* reason;
  } usages[] = {
      {"no picture", {"--list"}, "no picture given"},
      {"two pictures", {PICTURE_ARGUMENT, "other", "--list"}, "more than one picture: @ and other"},
      {"nothing to do", {PICTURE_ARGUMENT}, "nothing to do: give --list, --command N or --commands FIRST-LAST"},
      {"list and command", {PICTURE_ARGUMENT, "--list", "--command", "1"},
       "--list and --command cannot be given together"},
      {"a line and a run", {PICTURE_ARGUMENT, "--command", "1", "--commands", "1-2"},
       "--command and --commands cannot be given together"},
      {"list with a field", {PICTURE_ARGUMENT, "--list", "--max-x", "4"},
       "--max-x goes with --command or --commands, not --list"},
      {"a field alone", {PICTURE_ARGUMENT, "--y-offset", "4"}, "--y-offset needs --command N or --commands FIRST-LAST"},
      {"a dry run alone", {PICTURE_ARGUMENT, "--dry-run"}, "--dry-run needs --command N or --commands FIRST-LAST"},
      {"a line that is no number", {PICTURE_ARGUMENT, "--command", "3x"},
       "--command takes a line number of the list, from 0, not '3x'"},
      {"a negative line", {PICTURE_ARGUMENT, "--command=-1"},
       "--command takes a line number of the list, from 0, not '-1'"},
      {"a line without a number", {PICTURE_ARGUMENT, "--command"}, "--command needs a value"},
      {"a run backwards", {PICTURE_ARGUMENT, "--commands", "3-2"},
       "--commands takes a run of lines FIRST-LAST of the list, in order, such as 4-6, not '3-2'"},
      {"a run of one number", {PICTURE_ARGUMENT, "--commands", "3"},
       "--commands takes a run of lines FIRST-LAST of the list, in order, such as 4-6, not '3'"},
      {"a run with a negative end", {PICTURE_ARGUMENT, "--commands=2--3"},
       "--commands takes a run of lines FIRST-LAST of the list, in order, such as 4-6, not '2--3'"},
      {"a field given twice", {PICTURE_ARGUMENT, "--command", "3", "--min-x", "1", "--min-x", "2"},
       "--min-x is given twice"},
      {"a flag with a value", {PICTURE_ARGUMENT, "--list=yes"}, "--list takes no value"},
      {"an unknown option", {PICTURE_ARGUMENT, "--command", "3", "--x-ofset", "1"}, "unknown option --x-ofset"},
  };
  std::vector<ToolCase> cases;
  for (const auto& usage : usages) {
    cases.push_back({usage.name, usage.arguments, 2, "", "quorvel-repeat: " + std::string(usage.reason) + USAGE_HINT,
                     std::nullopt});
  }
  return cases;
}

class RepeatToolTest : public ::testing::Test {
protected:
  ProgramResult Run(const std::vector<std::string>& arguments) {
    return RunProgram(QUORVEL_REPEAT_PROGRAM, arguments, m_capture.GetPath());
  }

  // Runs the case on a fresh copy of bytes; "@" in the texts stands for its path.
  void Check(const ToolCase& c, const Bytes& bytes = PICTURE, mode_t mode = 0644) {
    SCOPED_TRACE(c.name);
    const std::string path = m_folder.Write("picture.001", bytes);
    chmod(path.c_str(), mode);
    std::vector<std::string> arguments = c.arguments;
    std::replace(arguments.begin(), arguments.end(), std::string(PICTURE_ARGUMENT), path);
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.nExitStatus, c.nExitStatus) << result.standardError;
    EXPECT_EQ(result.standardOutput, WithPath(c.standardOutput, path));
    EXPECT_EQ(result.standardError, WithPath(c.standardError, path));
    EXPECT_EQ(ReadFileBytes(path), c.bytesAfter.value_or(bytes));
  }

  static std::string WithPath(std::string text, const std::string& path) {
    const std::size_t nAt = text.find(PICTURE_ARGUMENT);
    return nAt == std::string::npos ? text : text.replace(nAt, 1, path);
  }

  CTempFolder m_folder;
  CTempFolder m_capture;
};

TEST_F(RepeatToolTest, RequestsPrintTheDialogsTextsAndSave) {
  for (const ToolCase& c : MakeRequestCases()) Check(c);
}

TEST_F(RepeatToolTest, TextsTheWindowWouldNotTakeAreReadWithAWarning) {
  for (const ToolCase& c : MakeUntypedTextCases()) Check(c);
}

TEST_F(RepeatToolTest, FieldFaultsComeInTheDialogsOrderWithTheOptionsName) {
  for (const ToolCase& c : MakeFieldFaultCases()) Check(c);
}

TEST_F(RepeatToolTest, LinesAndRunsTheListDoesNotShowOrThatCannotBeRepeatedAreRefused) {
  for (const ToolCase& c : MakeRefusalCases()) Check(c);
}

TEST_F(RepeatToolTest, BadCommandLinesPointAtHelp) {
  for (const ToolCase& c : MakeUsageCases()) Check(c);
}

// The copies are made, the box the dialog would show is the failure line,
// which names the file it could not write, and the old picture stays as it was.
TEST_F(RepeatToolTest, AFailedSaveSaysSoAndLeavesThePictureAlone) {
  Check({"read-only picture", {PICTURE_ARGUMENT, "--command", "3", "--x-offset", "10", "--max-x", "45"}, 1,
         "3 repetitions of the operation were created. An error occurred saving the modified picture. It has not "
         "been saved to disk.\n",
         Failure("Unable to open file for writing: @"), std::nullopt},
        PICTURE, 0444);
}

// While it lives, this process and the programs it starts may write files
// of at most nBytes; a longer write fails instead of ending the writer.
class CFileSizeLimit {
public:
  explicit CFileSizeLimit(rlim_t nBytes) {
    getrlimit(RLIMIT_FSIZE, &m_previous);
    const rlimit limit{nBytes, m_previous.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    m_previousAction = std::signal(SIGXFSZ, SIG_IGN);
  }
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;
  ~CFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousAction);
  }

private:
  rlimit m_previous{};
  void (*m_previousAction)(int) = SIG_DFL;
};

// The copies outgrow the file size the system allows: the write fails midway
// with the message the dialog's box gives, and the old picture stays whole,
// with nothing left beside it.
TEST_F(RepeatToolTest, AWriteThatFailsMidwayLeavesThePictureAlone) {
  const std::string path = m_folder.Write("picture.001", PICTURE);
  ProgramResult result;
  {
    const CFileSizeLimit limit(64 * 1024);
    result = Run({path, "--command", "3", "--x-offset", "128", "--max-repetitions", "30000"});
  }
  EXPECT_EQ(result.nExitStatus, 1);
  EXPECT_EQ(result.standardOutput, "");
  EXPECT_EQ(result.standardError, Failure("There is no room left to write the file: " + path + " (File too large)."));
  EXPECT_EQ(ReadFileBytes(path), PICTURE);
  EXPECT_EQ(m_folder.ListNames(), std::vector<std::string>{"picture.001"});
}

TEST_F(RepeatToolTest, PicturesThatCannotBeReadAreNamed) {
  Check({"no picture in the file", {PICTURE_ARGUMENT, "--list"}, 1, "",
         Failure("picture.001 could not be read as a picture: it begins with the byte 0x01, an argument, where a "
                 "picture begins with a command (0xF0 to 0xFF)."),
         std::nullopt},
        Bytes{0x01, 0x02, 0xFF});
  const std::string missing = m_folder.PathOf("missing");
  const ProgramResult result = Run({missing, "--command", "1", "--x-offset", "1"});
  EXPECT_EQ(result.nExitStatus, 1);
  EXPECT_EQ(result.standardError, Failure("missing could not be read as a picture: the file does not exist."));
  EXPECT_FALSE(std::filesystem::exists(missing));
  // A control character in a path stays inside the one line of its message.
  const ProgramResult split = Run({m_folder.PathOf("two\nlines\x01"), "--list"});
  EXPECT_EQ(split.standardError,
            Failure("two\\nlines\\x01 could not be read as a picture: the file does not exist."));

  // A name longer than a folder's names may be is named too, in the same words.
  const std::string tooLong = m_folder.PathOf(std::string(300, 'n'));
  const ProgramResult longName = Run({tooLong, "--list"});
  EXPECT_EQ(longName.nExitStatus, 1);
  EXPECT_TRUE(longName.standardError.starts_with("quorvel-repeat: " + std::string(300, 'n') +
                                                 " could not be read as a picture: "))
      << longName.standardError;
  EXPECT_EQ(std::count(longName.standardError.begin(), longName.standardError.end(), '\n'), 1);
}

// As quorvel-render says of it, the picture is empty.
TEST_F(RepeatToolTest, AnEmptyPictureListsNothingAndSaysItIsEmpty) {
  Check({"list", {PICTURE_ARGUMENT, "--list"}, 0, "", Failure("warning: @ is empty; it has no commands to list"),
         std::nullopt},
        Bytes{});
  for (const char* dryRun : {"", "--dry-run"}) {
    std::vector<std::string> arguments = {PICTURE_ARGUMENT, "--command", "0", "--x-offset", "1"};
    if (*dryRun) arguments.push_back(dryRun);
    Check({"first line", arguments, 1, "", Failure("@ is empty; it has no line 0 to repeat"), std::nullopt}, Bytes{});
  }
  Check({"a run", {PICTURE_ARGUMENT, "--commands", "0-1"}, 1, "", Failure("@ is empty; it has no line 0 to repeat"),
         std::nullopt},
        Bytes{});
  // Only the end is no empty picture.
  Check({"only the end", {PICTURE_ARGUMENT, "--command", "1"}, 1, "",
         Failure("@ has no line 1: its command list has lines 0 to 0"), std::nullopt},
        Bytes{0xFF});
}

TEST_F(RepeatToolTest, HelpGivesBothFormsAndVersionTheProjectsVersion) {
  const ProgramResult help = Run({"--help"});
  EXPECT_EQ(help.nExitStatus, 0);
  EXPECT_TRUE(help.standardOutput.starts_with("Usage: quorvel-repeat PICTURE --list\n"
                                              "   or: quorvel-repeat PICTURE --command N"))
      << help.standardOutput;
  EXPECT_NE(help.standardOutput.find("--max-repetitions TEXT"), std::string::npos);
  EXPECT_EQ(help.standardError, "");
  const ProgramResult version = Run({"--version"});
  EXPECT_EQ(version.nExitStatus, 0);
  EXPECT_EQ(version.standardOutput, "quorvel-repeat " QUORVEL_PROJECT_VERSION "\n");
}

}  // namespace
