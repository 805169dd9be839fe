// Quorvel's command line: what each form opens, the faults it reports in one
// line, and what a path turns out to be once it is looked at.

#include "ui/start_arguments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/support/game_fixtures.h"

namespace {

using Arguments = std::vector<const char*>;

// Each case parses into a fresh StartArguments, so nothing left by one command line can satisfy
// the next. The option may stand before or after the path, and its value may be a separate word or
// follow an equals sign.
TEST(StartArgumentsTest, CommandLinesThatSayWhatToOpen) {
  const struct {
    Arguments arguments;
    const char* path;
    std::optional<std::int32_t> nPicture;
  } cases[] = {
      {{}, "", std::nullopt},
      {{"picture.012"}, "picture.012", std::nullopt},
      {{"mygame"}, "mygame", std::nullopt},
      {{"mygame", "--picture", "12"}, "mygame", 12},
      {{"--picture", "0", "mygame"}, "mygame", 0},
      {{"mygame", "--picture=255"}, "mygame", 255},
      {{"--", "--odd name"}, "--odd name", std::nullopt},  // names after -- are never options
  };
  for (const auto& c : cases) {
    StartArguments start;
    std::string error;
    const std::string line = testing::PrintToString(c.arguments);
    // The error text is printed with the failing line. ASSERT ends the test here because the
    // fields of a refused command line mean nothing.
    ASSERT_TRUE(ParseStartArguments(c.arguments, start, error)) << line << ": " << error;
    EXPECT_EQ(start.path, c.path) << line;
    // A missing --picture must stay nullopt and not become 0, because 0 is a picture number that
    // can be asked for.
    EXPECT_EQ(start.nPicture, c.nPicture) << line;
    EXPECT_FALSE(start.bHelp || start.bVersion) << line;
  }
  // A request for help wins over everything beside it: --bogus is accepted here, although an
  // unknown option without --help is refused in the next test.
  for (const Arguments& arguments : {Arguments{"--help"}, Arguments{"mygame", "-h"}, Arguments{"--bogus", "--help"}}) {
    StartArguments start;
    std::string error;
    EXPECT_TRUE(ParseStartArguments(arguments, start, error));
    EXPECT_TRUE(start.bHelp) << testing::PrintToString(arguments);
  }
  StartArguments start;
  std::string error;
  EXPECT_TRUE(ParseStartArguments(Arguments{"--version"}, start, error));
  EXPECT_TRUE(start.bVersion);
}

// Every refusal gives exactly one reason, compared word for word. The reason has no final full
// stop, because FormatStartFailureMessage puts it in the middle of a longer message.
TEST(StartArgumentsTest, CommandLinesThatDoNotGiveOneLineReasons) {
  const struct {
    Arguments arguments;
    const char* error;
  } cases[] = {
      {{"a", "b"}, "more than one thing to open: a and b"},
      {{""}, "the name to open is empty"},
      {{"--picture", "3"}, "--picture needs a game's folder to take the picture from"},
      {{"mygame", "--picture"}, "--picture needs a value"},
      {{"mygame", "--picture", "256"}, "--picture takes a picture number from 0 to 255, not '256'"},
      {{"mygame", "--picture", "-1"}, "--picture takes a picture number from 0 to 255, not '-1'"},
      {{"mygame", "--picture", "x"}, "--picture takes a picture number from 0 to 255, not 'x'"},
      {{"mygame", "--picture", "1", "--picture", "2"}, "--picture is given twice"},
      {{"mygame", "--pic", "1"}, "unknown option --pic"},
      {{"-platform", "offscreen"}, "unknown option -platform"},  // Qt takes its own options before this
  };
  // The error starts empty for each case, so a text left by an earlier refusal cannot match.
  for (const auto& c : cases) {
    StartArguments start;
    std::string error;
    EXPECT_FALSE(ParseStartArguments(c.arguments, start, error)) << testing::PrintToString(c.arguments);
    EXPECT_EQ(error, c.error) << testing::PrintToString(c.arguments);
  }
  // The reason goes in after the colon, and the formatter adds the full stop and the pointer to
  // --help.
  EXPECT_EQ(FormatStartFailureMessage("unknown option --pic"),
            "Quorvel cannot do what its command line asks: unknown option --pic. \"quorvel --help\" explains the "
            "command line.");
}

// Parsing does not look at the disk; PlanStart does, so the cases need a real game folder, a real
// picture file and a path where nothing exists.
TEST(StartArgumentsTest, ThePathDecidesWhatOpens) {
  CTempFolder folder;
  const std::string game = WriteSmallGame(folder, "mygame", 2);
  const std::string picture = folder.Write("picture.012", {0xFF});
  const std::string missing = folder.PathOf("missing");
  // Fills in the arguments directly, so a fault in the parser cannot show up as a fault in the
  // plan.
  const auto start = [](const std::string& path, std::optional<std::int32_t> nPicture) {
    StartArguments arguments;
    arguments.path = path;
    arguments.nPicture = nPicture;
    return arguments;
  };
  // An nPicture of -1 in a plan means that no picture was named. In the cases with an error, the
  // action and the number are placeholders that the loop does not compare.
  const struct {
    const char* name;
    StartArguments arguments;
    StartAction action;
    std::int32_t nPicture;
    std::string error;
  } cases[] = {
      {"nothing", start("", std::nullopt), StartAction::none, -1, ""},
      {"a picture file", start(picture, std::nullopt), StartAction::openPictureFile, -1, ""},
      {"a game's folder", start(game, std::nullopt), StartAction::chooseGamePicture, -1, ""},
      {"a game's directory file", start(game + "/PICDIR", std::nullopt), StartAction::chooseGamePicture, -1, ""},
      {"a game's picture", start(game, 5), StartAction::openGamePicture, 5, ""},
      {"a missing path", start(missing, std::nullopt), StartAction::none, -1,
       "cannot open " + missing + ": there is no such file or folder"},
      {"a device", start("/dev/null", std::nullopt), StartAction::none, -1,
       "cannot open /dev/null: it is neither a picture file nor a game's folder"},
      {"a picture file with --picture", start(picture, 1), StartAction::none, -1,
       "--picture takes a game's folder, and " + picture + " is a picture file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartPlan plan;
    std::string error;
    // The error column also gives the expected result: an empty text means success. An empty path
    // therefore succeeds, with the action none.
    EXPECT_EQ(PlanStart(c.arguments, plan, error), c.error.empty());
    EXPECT_EQ(error, c.error);
    // The plan is checked only after a success.
    if (!c.error.empty()) continue;
    EXPECT_EQ(plan.action, c.action);
    // The plan keeps the path as it was given: for a directory file it is still the PICDIR path,
    // not the folder around it.
    EXPECT_EQ(plan.path, c.arguments.path);
    EXPECT_EQ(plan.nPicture, c.nPicture);
  }
}

}  // namespace
