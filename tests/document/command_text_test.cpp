#include "document/command_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/pic_command.h"
#include "model/pic_command_list.h"
#include "tests/support/picture_lists.h"

namespace {

constexpr const char* REPEATABLE =
    "To repeat the selected command, fill out the information to the right of the command list box "
    "and click Repeat.";
constexpr const char* NO_COORDINATES = "Commands that do not have x and y coordinates cannot be repeated.";
constexpr const char* END_PICTURE = "The end picture command may not be repeated.";

TEST(GetOpcodeName, NamesEveryOpcode) {
  // Display names as the command list shows them, one per opcode byte.
  const struct {
    std::uint8_t opcode;
    std::string name;
  } cases[] = {
      {0xF0, "Change picture draw color"}, {0xF1, "Disable picture drawing"},
      {0xF2, "Change priority draw color"}, {0xF3, "Disable priority drawing"},
      {0xF4, "Draw Y Corner"},             {0xF5, "Draw X Corner"},
      {0xF6, "Draw absolute line"},        {0xF7, "Draw relative line"},
      {0xF8, "Fill"},                      {0xF9, "Change pen style"},
      {0xFA, "Pen plot"},                  {0xFB, "Unused op code"},
      {0xFC, "Unused op code"},            {0xFD, "Unused op code"},
      {0xFE, "Unused op code"},            {0xFF, "End picture"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetOpcodeName(c.opcode), c.name) << std::hex << "opcode 0x" << int{c.opcode};
  }
}

TEST(GetRepeatGuidance, PutsEveryOpcodeInItsClass) {
  // Only the coordinate-carrying commands, pen plots among them, and the unassigned opcodes enable Repeat.
  const struct {
    std::uint8_t opcode;
    const char* text;
    bool enable;
  } cases[] = {
      {0xF0, NO_COORDINATES, false}, {0xF1, NO_COORDINATES, false}, {0xF2, NO_COORDINATES, false},
      {0xF3, NO_COORDINATES, false}, {0xF4, REPEATABLE, true},      {0xF5, REPEATABLE, true},
      {0xF6, REPEATABLE, true},      {0xF7, REPEATABLE, true},      {0xF8, REPEATABLE, true},
      {0xF9, NO_COORDINATES, false}, {0xFA, REPEATABLE, true},      {0xFB, REPEATABLE, true},
      {0xFC, REPEATABLE, true},      {0xFD, REPEATABLE, true},      {0xFE, REPEATABLE, true},
      {0xFF, END_PICTURE, false},
  };
  for (const auto& c : cases) {
    const RepeatGuidance guidance = GetRepeatGuidance(c.opcode);
    EXPECT_STREQ(guidance.text, c.text) << std::hex << "opcode 0x" << int{c.opcode};
    EXPECT_EQ(guidance.enableRepeatControls, c.enable) << std::hex << "opcode 0x" << int{c.opcode};
  }
}

TEST(NoSelectionGuidance, AsksForASelectionAndDisables) {
  EXPECT_STREQ(NO_SELECTION_GUIDANCE.text,
               "To repeat a command, you must first select the command you wish to repeat.");
  EXPECT_FALSE(NO_SELECTION_GUIDANCE.enableRepeatControls);
}

TEST(FormatHexCode, GivesOpcodeThenTwoDigitArguments) {
  // Bytes below 0x10 keep their leading zero; the opcode never needs one.
  const struct {
    std::uint8_t opcode;
    std::vector<std::uint8_t> arguments;
    std::string expected;
  } cases[] = {
      {0xFF, {}, "FF"},
      {0xF6, {0x0A, 0x10, 0x9F, 0x20}, "F6 0A 10 9F 20"},
      {0xF0, {0x05}, "F0 05"},
      {0xF0, {0x10}, "F0 10"},
      {0xF0, {0x00}, "F0 00"},
      {0xF7, {0x0F, 0xEF, 0xAB, 0x01}, "F7 0F EF AB 01"},
  };
  for (const auto& c : cases) {
    CPicCommand command;
    command.SetOpcode(c.opcode);
    for (const std::uint8_t value : c.arguments) {
      command.AddArgument(value);
    }
    EXPECT_EQ(FormatHexCode(command), c.expected);
  }
}

TEST(FormatCommandLine, GivesOffsetAndName) {
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, {0xF0, 0x0F, 0xF6, 0x0A, 0x10, 0x9F, 0x20, 0xFF, 0xFB}));
  const std::vector<std::string> expected = {
      "0. Change picture draw color", "2. Draw absolute line", "7. End picture", "8. Unused op code"};
  std::vector<std::string> lines;
  list.RewindCursor();
  while (const CPicCommand* command = list.NextCommand()) {
    lines.push_back(FormatCommandLine(*command));
  }
  EXPECT_EQ(lines, expected);
}

TEST(FormatCommandLine, ShowsLargeOffsetsInFull) {
  // A long fill pushes the end command to offset 1001; the line must not be cut.
  Bytes bytes = {0xF8};
  bytes.insert(bytes.end(), 1000, 0x01);
  bytes.push_back(0xFF);
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, bytes));
  EXPECT_EQ(FormatCommandLine(*list.GetCommandAt(1)), "1001. End picture");
}

TEST(FormatHexCode, ShowsLoadedCommandBytes) {
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, {0xF0, 0x0F, 0xF6, 0x0A, 0x10, 0x9F, 0x20, 0xFF}));
  EXPECT_EQ(FormatHexCode(*list.GetCommandAt(0)), "F0 0F");
  EXPECT_EQ(FormatHexCode(*list.GetCommandAt(1)), "F6 0A 10 9F 20");
  EXPECT_EQ(FormatHexCode(*list.GetCommandAt(2)), "FF");
}

// Every byte as two uppercase hex digits, separated by blanks.
std::string SpellBytes(const Bytes& bytes) {
  constexpr char DIGITS[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 3);
  for (const std::uint8_t value : bytes) {
    if (!text.empty()) {
      text += ' ';
    }
    text += DIGITS[value >> 4];
    text += DIGITS[value & 0x0F];
  }
  return text;
}

std::vector<std::filesystem::path> FindCorpusPictures() {
  std::vector<std::filesystem::path> paths;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVEL_CORPUS_PICTURES_DIR, error)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("picture.")) {
      paths.push_back(entry.path());
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(FormatHexCode, SpellsOutEveryByteOfRealPictures) {
  // Joined with blanks, the hex codes and the offsets of the list lines must
  // retrace the file byte for byte.
  const std::vector<std::filesystem::path> paths = FindCorpusPictures();
  ASSERT_FALSE(paths.empty()) << "no pictures under " << QUORVEL_CORPUS_PICTURES_DIR;
  int nChecked = 0;
  for (const std::filesystem::path& path : paths) {
    std::ifstream file(path, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    CPicCommandList list;
    // Only read here, so the shared pictures are loaded where they lie.
    if (bytes.empty() || bytes.front() < 0xF0 || !list.LoadFromFile(path.string())) {
      continue;
    }
    std::string joined;
    list.RewindCursor();
    while (const CPicCommand* command = list.NextCommand()) {
      const std::string line = FormatCommandLine(*command);
      ASSERT_EQ(line.substr(0, line.find('.')), std::to_string(command->GetOffset())) << path;
      ASSERT_EQ(line.substr(line.find('.') + 2), GetOpcodeName(command->GetOpcode())) << path;
      joined += (joined.empty() ? "" : " ") + FormatHexCode(*command);
    }
    ASSERT_EQ(joined, SpellBytes(bytes)) << path;
    ++nChecked;
  }
  EXPECT_GT(nChecked, 0);
  std::printf("checked %d of %zu pictures\n", nChecked, paths.size());
}

}  // namespace
