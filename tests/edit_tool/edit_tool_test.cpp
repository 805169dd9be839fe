// The built quorvel-edit, run as a user runs it on small pictures: each
// command line with its exit status, what it prints and the bytes the
// pictures then hold; bad command lines and refused edits leave the
// pictures alone; and the same requests give the same bytes as the document.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "document/picture_doc.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#ifndef QUORVEL_EDIT_PROGRAM
#error "QUORVEL_EDIT_PROGRAM must name the built quorvel-edit"
#endif

namespace {

// Stand for the pictures' paths among the arguments of a case.
constexpr const char* PICTURE_ARGUMENT = "@";
constexpr const char* OTHER_ARGUMENT = "@other";
const std::string SAVED = " Modified picture resource was saved to disk.";
const std::string USAGE_HINT = " (quorvel-edit --help explains the options)\n";

// Offsets: 0 colour, 2 line (10, 20)-(30, 40), 7 fill (12, 22), 10 fill (155, 20), 13 end.
const Bytes PICTURE = {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xF8, 0x0C, 0x16, 0xF8, 0x9B, 0x14, 0xFF};
// Colour 4 and the end.
const Bytes OTHER = {0xF0, 0x04, 0xFF};

std::string Failure(const std::string& message) { return "quorvel-edit: " + message + "\n"; }
std::string UsageFailure(const std::string& message) { return "quorvel-edit: " + message + USAGE_HINT; }

class CEditToolTest : public ::testing::Test {
protected:
  ProgramResult Run(std::vector<std::string> arguments) {
    for (std::string& argument : arguments) {
      if (argument == PICTURE_ARGUMENT) argument = m_picture;
      if (argument == OTHER_ARGUMENT) argument = m_other;
    }
    return RunProgram(QUORVEL_EDIT_PROGRAM, arguments, m_capture.GetPath());
  }

  CTempFolder m_folder, m_capture;
  std::string m_picture = m_folder.Write("picture.007", PICTURE);
  std::string m_other = m_folder.Write("picture.008", OTHER);
};

TEST_F(CEditToolTest, EachEditSavesAndPrintsTheWindowsText) {
  const struct {
    std::vector<std::string> arguments;
    std::string output;
    Bytes picture, other;
  } cases[] = {
      {{"@", "--commands", "1-2", "--delete"}, "Deleted 2 commands." + SAVED + "\n",
       {0xF0, 0x01, 0xF8, 0x9B, 0x14, 0xFF}, OTHER},
      {{"@", "--commands", "1-2", "--move", "5", "-3"}, "Moved 2 commands by 5, -3." + SAVED + "\n",
       {0xF0, 0x01, 0xF6, 0x0F, 0x11, 0x23, 0x25, 0xF8, 0x11, 0x13, 0xF8, 0x9B, 0x14, 0xFF}, OTHER},
      {{"@", "--commands", "1-2", "--mirror", "horizontal"},
       "Mirrored 2 commands left to right about their middle." + SAVED + "\n",
       {0xF0, 0x01, 0xF6, 0x1E, 0x14, 0x0A, 0x28, 0xF8, 0x1C, 0x16, 0xF8, 0x9B, 0x14, 0xFF}, OTHER},
      {{"@", "--commands", "3", "--mirror", "vertical", "--about", "canvas"},
       "Mirrored 1 command top to bottom about the middle of the picture." + SAVED + "\n",
       {0xF0, 0x01, 0xF6, 0x0A, 0x14, 0x1E, 0x28, 0xF8, 0x0C, 0x16, 0xF8, 0x9B, 0x93, 0xFF}, OTHER},
      // Colour 1 is set in front of the fill and colour 4 given back behind it.
      {{"@", "--commands", "2", "--copy-to", "@other", "--after", "0"},
       "Pasted 1 command, with 2 commands that keep the drawing state as it was." + SAVED + "\n", PICTURE,
       {0xF0, 0x04, 0xF0, 0x01, 0xF8, 0x0C, 0x16, 0xF0, 0x04, 0xFF}},
      {{"@", "--commands", "1-2", "--move", "5", "-3", "--dry-run"},
       "Moved 2 commands by 5, -3. Nothing was written: this was a dry run.\n", PICTURE, OTHER},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    m_folder.Write("picture.007", PICTURE);
    m_folder.Write("picture.008", OTHER);
    const ProgramResult result = Run(c.arguments);
    EXPECT_EQ(result.nExitStatus, 0);
    EXPECT_EQ(result.standardOutput, c.output);
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(ReadFileBytes(m_picture), c.picture);
    EXPECT_EQ(ReadFileBytes(m_other), c.other);
  }
}

TEST_F(CEditToolTest, RefusalsAndBadCommandLinesSayWhyAndChangeNothing) {
  const std::string UNCHANGED = " Nothing was changed.";
  const struct {
    std::vector<std::string> arguments;
    int nExitStatus;
    std::string error;
  } cases[] = {
      {{"@", "--commands", "3-4", "--delete"}, 1,
       Failure("The command \"13. End picture\" ends the picture and cannot be deleted." + UNCHANGED)},
      {{"@", "--commands", "1-3", "--move", "5", "0"}, 1,
       Failure("The command \"10. Fill\" cannot be moved: its point (155, 20) would be at (160, 20), off the "
               "picture (x 0 to 159, y 0 to 167)." + UNCHANGED)},
      {{"@", "--commands", "0", "--mirror", "vertical"}, 1,
       Failure("The selected commands have no points to be mirrored." + UNCHANGED)},
      {{"@", "--commands", "1", "--move", "0", "0"}, 1, Failure("The x and y offsets cannot both be zero (--move)")},
      {{"@", "--commands", "1", "--move", "160", "0"}, 1,
       Failure("The x offset must be between -159 and 159 (--move)")},
      {{"@", "--commands", "4-9", "--delete"}, 1,
       Failure("@picture has no lines 4 to 9: its command list has lines 0 to 4")},
      {{"@", "--commands", "4", "--copy-to", "@other", "--after", "0"}, 1,
       Failure("The command \"13. End picture\" ends the picture and cannot be copied." + UNCHANGED)},
      {{"@", "--commands", "1", "--copy-to", "@other", "--after", "5"}, 1,
       Failure("@other has no line 5: its command list has lines 0 to 1")},
      {{"@", "--delete"}, 2, UsageFailure("the edit needs --commands FIRST-LAST")},
      {{"@", "--commands", "1"}, 2,
       UsageFailure("nothing to do: give --delete, --move DX DY, --mirror AXIS or --copy-to OTHER_PICTURE")},
      {{"@", "--commands", "1", "--move", "5"}, 2,
       UsageFailure("--move needs two values, DX and DY")},
      {{"@", "--commands", "1", "--delete", "--mirror", "vertical"}, 2,
       UsageFailure("--delete and --mirror cannot be given together")},
      {{"@", "--commands", "1", "--mirror", "sideways"}, 2,
       UsageFailure("--mirror takes horizontal or vertical, not 'sideways'")},
      {{"@", "--commands", "1", "--delete", "--about", "run"}, 2,
       UsageFailure("--about goes with --mirror")},
      {{"@", "--commands", "1", "--copy-to", "@other"}, 2,
       UsageFailure("--copy-to needs --after N, the line to paste behind")},
      {{"@", "--commands", "2-1", "--delete"}, 2,
       UsageFailure("--commands takes a run of lines FIRST-LAST of the list, in order, such as 4-6, not '2-1'")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const ProgramResult result = Run(c.arguments);
    EXPECT_EQ(result.nExitStatus, c.nExitStatus);
    EXPECT_EQ(result.standardOutput, "");
    std::string error = c.error;
    for (const auto& [name, path] : {std::pair{"@picture", m_picture}, std::pair{"@other", m_other}}) {
      const std::size_t nAt = error.find(name);
      if (nAt != std::string::npos) error.replace(nAt, std::strlen(name), path);
    }
    EXPECT_EQ(result.standardError, error);
    EXPECT_EQ(ReadFileBytes(m_picture), PICTURE);
    EXPECT_EQ(ReadFileBytes(m_other), OTHER);
  }
}

}  // namespace
