/*
 * Checks how ParseRenderOptions turns a command line into a RenderOptions, or into one line saying
 * why it cannot. Accepted command lines are compared field by field with what Expect builds,
 * refused ones by their exact error text, and help by its flag. Each row gets a fresh options and
 * error, so nothing carries over from the row before. The paths are plain strings here: the tests
 * create none of the files they name. The last test ties the usage text to the option names and to
 * MAX_RENDER_SCALE.
 */
#include "render_tool/render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<const char*>;

// The defaults stand for options that were left out: -1 for --upto and --picture, because 0 is a
// valid number for both, and 0 for --scale, whose smallest valid value is 1. A row therefore
// spells out what its command line sets and little else. bHelp is not set here, so the loop that
// uses these values checks it by itself.
RenderOptions Expect(std::string picture, std::string visual, std::string priority, int nLastCommand = -1,
                     int nScale = 0, int nPicture = -1, std::string allFolder = {}) {
  RenderOptions options;
  options.picturePath = std::move(picture);
  options.visualPath = std::move(visual);
  options.priorityPath = std::move(priority);
  options.nLastCommand = nLastCommand;
  options.nScale = nScale;
  options.nPicture = nPicture;
  options.allFolder = std::move(allFolder);
  return options;
}

TEST(RenderOptionsTest, CommandLinesThatSayWhatToDo) {
  // The number rows sit on the edges of what is accepted: 0 and 2147483647, the largest 32-bit
  // int, for --upto, 1 and 16 for --scale, 0 and 255 for --picture. "007" must give 7, so leading
  // zeros neither fail nor switch to octal. The values just outside these ranges are in the table
  // of refused command lines.
  const struct {
    Arguments arguments;
    RenderOptions expected;
  } cases[] = {
      {{"pic", "--visual", "v.png"}, Expect("pic", "v.png", "")},
      {{"pic", "--priority", "p.png"}, Expect("pic", "", "p.png")},
      {{"--visual", "v.png", "--priority", "p.png", "pic"}, Expect("pic", "v.png", "p.png")},
      {{"pic", "--visual=v.png", "--priority=p.png"}, Expect("pic", "v.png", "p.png")},
      {{"pic", "--visual", "v.png", "--upto", "0"}, Expect("pic", "v.png", "", 0)},
      {{"pic", "--visual", "v.png", "--upto=2147483647"}, Expect("pic", "v.png", "", 2147483647)},
      {{"pic", "--visual", "v.png", "--upto", "007"}, Expect("pic", "v.png", "", 7)},
      {{"pic", "--visual", "v.png", "--scale", "1"}, Expect("pic", "v.png", "", -1, 1)},
      {{"pic", "--visual", "v.png", "--scale=16"}, Expect("pic", "v.png", "", -1, 16)},
      {{"--upto", "3", "--scale", "2", "--priority", "p.png", "pic"}, Expect("pic", "", "p.png", 3, 2)},
      {{"-", "--visual", "v.png"}, Expect("-", "v.png", "")},                // a lone dash is a name
      {{"--visual", "v.png", "--", "--pic"}, Expect("--pic", "v.png", "")},  // names after -- are never options
      {{"pic", "--visual", "-v.png"}, Expect("pic", "-v.png", "")},          // one dash may start a value
      {{"pic", "--visual=--v.png"}, Expect("pic", "--v.png", "")},           // any value after =
      {{"game", "--picture", "12", "--visual", "v.png"}, Expect("game", "v.png", "", -1, 0, 12)},
      {{"game", "--picture=0", "--priority", "p.png", "--upto", "3"}, Expect("game", "", "p.png", 3, 0, 0)},
      {{"game", "--picture", "255", "--visual", "v.png"}, Expect("game", "v.png", "", -1, 0, 255)},
      {{"game", "--all", "web"}, Expect("game", "", "", -1, 0, -1, "web")},
      {{"--all=web", "--scale", "2", "game/PICDIR"}, Expect("game/PICDIR", "", "", -1, 2, -1, "web")},
  };
  for (const auto& c : cases) {
    RenderOptions options;
    std::string error;
    const std::string line = testing::PrintToString(c.arguments);
    // A refused command line leaves no fields worth comparing, so this ends the whole test at
    // once, rows below included. The field checks that follow let the loop go on, and name the
    // command line they belong to.
    ASSERT_TRUE(ParseRenderOptions(c.arguments, options, error)) << line << ": " << error;
    EXPECT_EQ(options.picturePath, c.expected.picturePath) << line;
    EXPECT_EQ(options.visualPath, c.expected.visualPath) << line;
    EXPECT_EQ(options.priorityPath, c.expected.priorityPath) << line;
    EXPECT_EQ(options.nLastCommand, c.expected.nLastCommand) << line;
    EXPECT_EQ(options.nScale, c.expected.nScale) << line;
    EXPECT_EQ(options.nPicture, c.expected.nPicture) << line;
    EXPECT_EQ(options.allFolder, c.expected.allFolder) << line;
    EXPECT_FALSE(options.bHelp) << line;
    EXPECT_TRUE(error.empty()) << line;
  }
}

// Help must succeed even where the rest of the line would be refused: --bogus is unknown and 99 is
// beyond the largest scale, yet both lines parse. A parser that stopped at its first error would
// fail here, since --help comes last in those rows.
TEST(RenderOptionsTest, HelpWinsOverEverythingBeforeADoubleDash) {
  const Arguments cases[] = {
      {"--help"},
      {"-h"},
      {"pic", "--visual", "v.png", "--help"},
      {"--bogus", "--help"},
      {"--scale", "99", "-h"},
  };
  for (const auto& arguments : cases) {
    RenderOptions options;
    std::string error;
    EXPECT_TRUE(ParseRenderOptions(arguments, options, error)) << testing::PrintToString(arguments);
    EXPECT_TRUE(options.bHelp) << testing::PrintToString(arguments);
  }
  // After a lone double dash the same word is an ordinary name. The line must then meet the usual
  // demands, which is why it also carries --visual; without an output it would be refused.
  RenderOptions options;
  std::string error;
  EXPECT_TRUE(ParseRenderOptions(Arguments{"--visual", "v.png", "--", "--help"}, options, error)) << error;
  EXPECT_FALSE(options.bHelp);
  EXPECT_EQ(options.picturePath, "--help");
}

TEST(RenderOptionsTest, CommandLinesThatDoNotGiveOneLineReasons) {
  // Several rows have more than one thing wrong, or nearly so, and fix which reason is given. An
  // empty command line lacks both a picture and an output, and must complain of the picture.
  // "--visual --priority p.png" must report a missing value rather than take --priority as a file
  // name; such a name can be given after an equals sign. For --colour=3 the message holds the
  // option's name without its value.
  const struct {
    Arguments arguments;
    const char* error;
  } cases[] = {
      {{}, "no picture given"},
      {{"--visual", "v.png"}, "no picture given"},
      {{"pic"}, "nothing to write: give --visual, --priority or both"},
      {{"pic", "--upto", "3"}, "nothing to write: give --visual, --priority or both"},
      {{"pic", "other", "--visual", "v.png"}, "more than one picture: pic and other"},
      {{"", "--visual", "v.png"}, "the picture's name is empty"},
      {{"pic", "--visual"}, "--visual needs a value"},                      // at the end
      {{"pic", "--visual", "--priority", "p.png"}, "--visual needs a value"},  // an option follows
      {{"pic", "--visual="}, "--visual needs a value"},
      {{"pic", "--visual", ""}, "--visual needs a value"},
      {{"pic", "--visual", "a.png", "--visual", "b.png"}, "--visual is given twice"},
      {{"pic", "--visual", "a.png", "--priority", "a.png"}, "--visual and --priority name the same file"},
      {{"pic", "--priority", "pic"}, "an output names the picture itself"},
      {{"pic", "--visual", "v.png", "--colour", "3"}, "unknown option --colour"},
      {{"pic", "--visual", "v.png", "--colour=3"}, "unknown option --colour"},
      {{"pic", "--visuals", "v.png"}, "unknown option --visuals"},  // no abbreviations or extensions
      {{"pic", "-v", "v.png"}, "unknown option -v"},
      {{"pic", "--visual", "v.png", "--upto", "-1"}, "--upto takes a command number from 0, not '-1'"},
      {{"pic", "--visual", "v.png", "--upto=-1"}, "--upto takes a command number from 0, not '-1'"},
      {{"pic", "--visual", "v.png", "--upto", "+3"}, "--upto takes a command number from 0, not '+3'"},
      {{"pic", "--visual", "v.png", "--upto", "3x"}, "--upto takes a command number from 0, not '3x'"},
      {{"pic", "--visual", "v.png", "--upto", " 3"}, "--upto takes a command number from 0, not ' 3'"},
      {{"pic", "--visual", "v.png", "--upto", "0x10"}, "--upto takes a command number from 0, not '0x10'"},
      {{"pic", "--visual", "v.png", "--upto", "2147483648"},
       "--upto takes a command number from 0, not '2147483648'"},  // beyond int
      {{"pic", "--visual", "v.png", "--scale", "0"}, "--scale takes a whole number from 1 to 16, not '0'"},
      {{"pic", "--visual", "v.png", "--scale", "17"}, "--scale takes a whole number from 1 to 16, not '17'"},
      {{"pic", "--visual", "v.png", "--scale", "2.5"}, "--scale takes a whole number from 1 to 16, not '2.5'"},
      {{"pic", "--visual", "v.png", "--scale", "99999999999"},
       "--scale takes a whole number from 1 to 16, not '99999999999'"},
      {{"pic", "--visual", "v.png", "--scale", "2", "--scale", "3"}, "--scale is given twice"},
      {{"game", "--picture", "256", "--visual", "v.png"}, "--picture takes a picture number from 0 to 255, not '256'"},
      {{"game", "--picture", "-1", "--visual", "v.png"}, "--picture takes a picture number from 0 to 255, not '-1'"},
      {{"game", "--picture", "1"}, "nothing to write: give --visual, --priority or both"},
      {{"game", "--all"}, "--all needs a value"},
      {{"game", "--all", "web", "--picture", "1"}, "--all writes every picture; it takes no --picture"},
      {{"game", "--all", "web", "--visual", "v.png"}, "--all writes every picture; it takes no --visual"},
      {{"game", "--all", "web", "--upto", "4"}, "--all writes every picture; it takes no --upto"},
      {{"--all", "web"}, "no picture given"},
  };
  for (const auto& c : cases) {
    RenderOptions options;
    std::string error;
    EXPECT_FALSE(ParseRenderOptions(c.arguments, options, error)) << testing::PrintToString(c.arguments);
    // The text is compared whole, so rewording a message means changing its row. It carries no
    // program name and no line end.
    EXPECT_EQ(error, c.error) << testing::PrintToString(c.arguments);
  }
}

TEST(RenderOptionsTest, UsageNamesEveryOptionAndTheLargestScale) {
  const std::string usage = GetRenderUsage();
  EXPECT_TRUE(usage.starts_with("Usage: quorvel-render PICTURE"));
  for (const char* option : {"--visual", "--priority", "--upto", "--scale", "--picture", "--all", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  // With the limit at 16 this looks for "1 to 16", so the usage text cannot fall behind the
  // constant. The error messages in the table above spell out 16 themselves and must be changed by
  // hand along with it.
  EXPECT_NE(usage.find("1 to " + std::to_string(MAX_RENDER_SCALE)), std::string::npos);
  EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
