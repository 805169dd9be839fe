// The shared rules on a command line like quorvel-repeat's: field texts that
// may be empty or negative, and the requests for help and the version.
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<const char*>;

CCommandLine MakeFieldCommandLine() {
  CCommandLine commandLine("quorvel-tool", "PICTURE [--x-offset TEXT] [--name FILE]", "Does a thing.", "Notes.");
  commandLine.AddOperand("PICTURE", "the picture");
  commandLine.AddTextOption("--x-offset", "TEXT", "a field's text, as typed", true);
  commandLine.AddTextOption("--name", "FILE", "a file", false);
  commandLine.AddFlag("--list", "a flag");
  return commandLine;
}

TEST(CommandLineTest, TextsMayBeEmptyOrNegativeWhereTheToolAllowsIt) {
  const struct {
    Arguments arguments;
    bool bGiven;
    std::string text;
  } cases[] = {
      {{"pic", "--x-offset", "-5"}, true, "-5"},
      {{"pic", "--x-offset=-5"}, true, "-5"},
      {{"pic", "--x-offset", ""}, true, ""},
      {{"pic", "--x-offset", " 7 "}, true, " 7 "},  // the text as typed, spaces and all
      {{"pic", "--x-offset", "-"}, true, "-"},
      {{"pic"}, false, ""},
  };
  for (const auto& c : cases) {
    CCommandLine commandLine = MakeFieldCommandLine();
    ToolRequest request = ToolRequest::help;
    std::string error;
    const std::string line = testing::PrintToString(c.arguments);
    ASSERT_TRUE(commandLine.Parse(c.arguments, request, error)) << line << ": " << error;
    EXPECT_EQ(request, ToolRequest::run) << line;
    EXPECT_EQ(commandLine.IsGiven("--x-offset"), c.bGiven) << line;
    EXPECT_EQ(commandLine.GetText("--x-offset"), c.text) << line;
    EXPECT_EQ(commandLine.GetOperands(), std::vector<std::string>{"pic"}) << line;
  }
}

TEST(CommandLineTest, BrokenRulesGiveOneLineReasons) {
  const struct {
    Arguments arguments;
    const char* error;
  } cases[] = {
      {{"pic", "--x-offset="}, "--x-offset needs a value"},  // give an empty text as its own argument
      {{"pic", "--x-offset", "--name", "f"}, "--x-offset needs a value"},
      {{"pic", "--name", ""}, "--name needs a value"},
      {{"pic", "--x-offset", "1", "--x-offset=2"}, "--x-offset is given twice"},
      {{"pic", "--y-offset", "1"}, "unknown option --y-offset"},
      {{"pic", "--x"}, "unknown option --x"},  // no abbreviations
      {{"pic", "--list=yes"}, "--list takes no value"},
      {{"pic", "--list=0"}, "--list takes no value"},  // not a way to say no
      {{"pic", "--list", "--list"}, "--list is given twice"},
  };
  for (const auto& c : cases) {
    CCommandLine commandLine = MakeFieldCommandLine();
    ToolRequest request = ToolRequest::run;
    std::string error;
    EXPECT_FALSE(commandLine.Parse(c.arguments, request, error)) << testing::PrintToString(c.arguments);
    EXPECT_EQ(error, c.error) << testing::PrintToString(c.arguments);
  }
}

TEST(CommandLineTest, OperandsKeepTheirOrderAndEverythingAfterADoubleDash) {
  CCommandLine commandLine = MakeFieldCommandLine();
  ToolRequest request = ToolRequest::help;
  std::string error;
  ASSERT_TRUE(commandLine.Parse(Arguments{"a", "b", "--", "--name", "-c"}, request, error)) << error;
  EXPECT_EQ(commandLine.GetOperands(), (std::vector<std::string>{"a", "b", "--name", "-c"}));
  EXPECT_FALSE(commandLine.IsGiven("--name"));
}

TEST(CommandLineTest, AFlagIsGivenOrNotAndTakesNoValue) {
  for (const bool bGiven : {false, true}) {
    CCommandLine commandLine = MakeFieldCommandLine();
    ToolRequest request = ToolRequest::help;
    std::string error;
    const Arguments arguments = bGiven ? Arguments{"--list", "pic"} : Arguments{"pic"};
    ASSERT_TRUE(commandLine.Parse(arguments, request, error)) << error;
    EXPECT_EQ(commandLine.IsGiven("--list"), bGiven);
    // The argument after a flag is an operand, not its value.
    EXPECT_EQ(commandLine.GetOperands(), std::vector<std::string>{"pic"});
  }
}

// The one operand a tool takes, named in the reason by what it is.
TEST(CommandLineTest, TheOnlyOperandIsThereOnceAndNotEmpty) {
  const struct {
    Arguments arguments;
    bool bTaken;
    const char* result;  // the operand, or the reason
  } cases[] = {
      {{"pic"}, true, "pic"},
      {{"--", "-pic"}, true, "-pic"},
      {{}, false, "no picture given"},
      {{"a", "b"}, false, "more than one picture: a and b"},
      {{""}, false, "the picture's name is empty"},
  };
  for (const auto& c : cases) {
    CCommandLine commandLine = MakeFieldCommandLine();
    ToolRequest request = ToolRequest::help;
    std::string error;
    ASSERT_TRUE(commandLine.Parse(c.arguments, request, error)) << error;
    std::string operand;
    EXPECT_EQ(commandLine.GetOnlyOperand("picture", operand, error), c.bTaken) << testing::PrintToString(c.arguments);
    EXPECT_EQ(c.bTaken ? operand : error, c.result);
  }
}

TEST(CommandLineTest, HelpAndVersionWinOverAnyFault) {
  const struct {
    Arguments arguments;
    ToolRequest request;
  } cases[] = {
      {{"--help"}, ToolRequest::help},
      {{"-h", "--bogus"}, ToolRequest::help},
      {{"--help", "pic", "--name"}, ToolRequest::help},  // a value missing at the end
      {{"pic", "--name", "--help"}, ToolRequest::help},  // no option's value
      {{"pic", "--x-offset", "-h"}, ToolRequest::help},
      {{"pic", "--", "--help"}, ToolRequest::run},      // an operand
      {{"--version"}, ToolRequest::version},
      {{"pic", "--x-offset", "1", "--x-offset", "2", "--version"}, ToolRequest::version},
      {{"--version", "--name"}, ToolRequest::version},
  };
  for (const auto& c : cases) {
    CCommandLine commandLine = MakeFieldCommandLine();
    ToolRequest request = ToolRequest::run;
    std::string error;
    EXPECT_TRUE(commandLine.Parse(c.arguments, request, error)) << testing::PrintToString(c.arguments);
    EXPECT_EQ(request, c.request) << testing::PrintToString(c.arguments);
  }
}

TEST(CommandLineTest, HelpListsTheOptionsBetweenDescriptionAndNotes) {
  const std::string help = MakeFieldCommandLine().GetHelp();
  EXPECT_TRUE(help.starts_with("Usage: quorvel-tool PICTURE [--x-offset TEXT] [--name FILE]\n\nDoes a thing.\n"))
      << help;
  const std::size_t nOffset = help.find("  --x-offset TEXT  ");
  const std::size_t nName = help.find("  --name FILE  ");
  const std::size_t nHelp = help.find("  -h,--help  ");
  const std::size_t nVersion = help.find("  --version  ");
  EXPECT_LT(nOffset, nName) << help;
  EXPECT_LT(nName, nHelp) << help;
  EXPECT_LT(nHelp, nVersion) << help;
  EXPECT_NE(nVersion, std::string::npos) << help;
  EXPECT_TRUE(help.ends_with("\nNotes.\n")) << help;
  EXPECT_EQ(MakeFieldCommandLine().GetVersionText(), "quorvel-tool " QUORVEL_PROJECT_VERSION "\n");
}

}  // namespace
