/*
 * Repeats single drawing commands in small pictures and checks the bytes, arguments and offsets
 * that result. Each test loads bytes into one list through a temporary folder, asks for a copy at
 * an insertion index, and compares the list with what it should hold, either as one byte stream or
 * command by command. A refused request must leave the list unchanged. Later tests chain copies
 * through the repetition loop, check the read cursor and the size limit, and finally play random
 * requests against a plain reference model.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_size.h"
#include "model/repetition_loop.h"
#include "tests/support/picture_lists.h"
#include "tests/model/reference_picture.h"

namespace {

// Both ends of each range belong to the rectangle: {15, 15, 25, 25} still accepts the single point
// (15, 25). Left at its defaults, it covers the whole canvas.
struct Rectangle {
  std::int32_t nMinX = 0, nMaxX = PICTURE_MAX_X, nMinY = 0, nMaxY = PICTURE_MAX_Y;
};

class RepeatCommandTest : public ::testing::Test {
protected:
  // Tests that loop over cases reload the same list, so a load has to replace everything left by
  // the case before.
  void Load(const Bytes& bytes) { ASSERT_TRUE(LoadBytes(m_list, m_folder, bytes)); }
  bool Repeat(std::int32_t nSource, std::int32_t nInsert, std::int32_t nX, std::int32_t nY, Rectangle r = {}) {
    return m_list.RepeatCommand(nSource, nInsert, nX, nY, r.nMinX, r.nMaxX, r.nMinY, r.nMaxY);
  }

  CTempFolder m_folder;
  CPicCommandList m_list;
};

// One command repeated behind itself: the expected bytes of the copy, or
// nothing for a refusal. The cases are those the repetition rules list.
struct SingleCase {
  const char* name;
  Bytes command;
  std::int32_t nXOffset, nYOffset;
  Rectangle rectangle;
  std::optional<Bytes> copy;
};

// A point is the sum modulo 256, tested after wrapping: 5 - 10 gives 251 and is refused, 100 + 159
// gives 3 and is accepted. INT32_MIN has low byte 0 and INT32_MAX has 255, so (10, 20) becomes
// (10, 19). After its start, a Y corner goes on with y, x, y and an X corner with x, y, x. In a
// relative line each nibble is a sign bit and a size, x first: from (50, 51), 0xA3 steps to (48,
// 54) and 0x4C to (52, 50), which the rectangle 48 to 52, 50 to 54 just holds.
const SingleCase SINGLE_CASES[] = {
    {"fill inside an exact rectangle", {0xF8, 10, 20}, 5, 5, {15, 15, 25, 25}, Bytes{0xF8, 15, 25}},
    {"fill left of the minimum", {0xF8, 10, 20}, 5, 5, {16, 159, 0, 167}, std::nullopt},
    {"fill right of the maximum", {0xF8, 10, 20}, 5, 5, {0, 14, 0, 167}, std::nullopt},
    {"negative offset wraps above the maximum", {0xF8, 5, 20}, -10, 0, {}, std::nullopt},
    {"large negative offset wraps inside", {0xF8, 0, 20}, -120, 0, {}, Bytes{0xF8, 136, 20}},
    {"x wraps past 255", {0xF8, 100, 20}, 159, 0, {}, Bytes{0xF8, 3, 20}},
    {"y wraps past 255", {0xF8, 10, 160}, 0, 100, {}, Bytes{0xF8, 10, 4}},
    {"only the low 8 bits of the offset count", {0xF8, 10, 20}, 256 + 1, -256 + 2, {}, Bytes{0xF8, 11, 22}},
    {"two fill points", {0xF8, 10, 20, 30, 40}, 1, 2, {}, Bytes{0xF8, 11, 22, 31, 42}},
    {"Y corner", {0xF4, 10, 20, 30, 40, 50}, 1, 2, {}, Bytes{0xF4, 11, 22, 32, 41, 52}},
    {"X corner", {0xF5, 10, 20, 30, 40, 50}, 1, 2, {}, Bytes{0xF5, 11, 22, 31, 42, 51}},
    {"absolute line", {0xF6, 1, 2, 3, 4, 5, 6}, 10, 20, {}, Bytes{0xF6, 11, 22, 13, 24, 15, 26}},
    {"relative line moves its start only", {0xF7, 50, 50, 0xA3, 0x4C}, 0, 1, {48, 52, 50, 54},
     Bytes{0xF7, 50, 51, 0xA3, 0x4C}},
    {"relative line vertex left of the minimum", {0xF7, 50, 50, 0xA3, 0x4C}, 0, 1, {49, 52, 50, 54}, std::nullopt},
    {"relative line vertex below the maximum", {0xF7, 50, 50, 0xA3, 0x4C}, 0, 1, {48, 52, 50, 53}, std::nullopt},
    {"steps of size 0 with a sign", {0xF7, 159, 167, 0x80, 0x08, 0x88, 0x00}, 0, 0, {159, 159, 167, 167},
     Bytes{0xF7, 159, 167, 0x80, 0x08, 0x88, 0x00}},
    {"start y at the maximum", {0xF7, 10, 100, 0x10}, 0, 10, {0, 159, 0, 110}, Bytes{0xF7, 10, 110, 0x10}},
    {"start y one past the maximum", {0xF7, 10, 100, 0x10}, 0, 11, {0, 159, 0, 110}, std::nullopt},
    {"start outside though the first step comes back", {0xF7, 10, 111, 0x09}, 0, 0, {0, 159, 0, 110},
     std::nullopt},
    {"x step past the right edge", {0xF7, 155, 10, 0x70}, 0, 0, {}, std::nullopt},
    {"y step below 0 wraps", {0xF7, 10, 2, 0x0F}, 0, 0, {}, std::nullopt},
    {"lower bounds below 0 refuse nothing", {0xF8, 0, 0}, 0, 0, {-100, 159, INT32_MIN, 167}, Bytes{0xF8, 0, 0}},
    {"minimum above maximum", {0xF8, 10, 20}, 0, 0, {50, 40, 0, 167}, std::nullopt},
    {"offset limits of 32 bits", {0xF8, 10, 20}, INT32_MIN, INT32_MAX, {}, Bytes{0xF8, 10, 19}},
};

TEST_F(RepeatCommandTest, ShiftsAndTestsEveryPoint) {
  for (const SingleCase& c : SINGLE_CASES) {
    // The command stands between a colour change and the end, so a copy put in the wrong place
    // shows up in the stream.
    Bytes bytes = {0xF0, 0x04};
    bytes.insert(bytes.end(), c.command.begin(), c.command.end());
    bytes.push_back(0xFF);
    Load(bytes);
    const Rectangle& r = c.rectangle;
    EXPECT_EQ(Repeat(1, 2, c.nXOffset, c.nYOffset, r), c.copy.has_value()) << c.name;
    Bytes expected = bytes;
    // The command starts at byte 2, behind F0 04, so its copy belongs at 2 plus its own length.
    // With a refusal, the expected stream stays the loaded one.
    if (c.copy) expected.insert(expected.begin() + 2 + static_cast<std::ptrdiff_t>(c.command.size()),
                                c.copy->begin(), c.copy->end());
    EXPECT_EQ(StreamOf(m_list), expected) << c.name;
    EXPECT_EQ(DescribeBrokenInvariant(m_list), "") << c.name;
  }
}

// Argument counts each drawing command accepts; the others are refused.
TEST_F(RepeatCommandTest, AcceptsTheArgumentCountsOfEachOpcode) {
  // A corner is accepted with its start point alone. An absolute line needs at least two whole
  // points, a relative line a start and one step, and a fill one or more whole points; an odd
  // count for the absolute line or the fill leaves half a point and is refused.
  const struct {
    std::uint8_t opcode;
    std::vector<int> accepted, refused;
  } cases[] = {
      {OP_DRAW_Y_CORNER, {2, 3, 4, 5}, {0, 1}},
      {OP_DRAW_X_CORNER, {2, 3, 7}, {0, 1}},
      {OP_DRAW_ABSOLUTE_LINE, {4, 6, 8}, {0, 1, 2, 3, 5, 7}},
      {OP_DRAW_RELATIVE_LINE, {3, 4, 9}, {0, 1, 2}},
      {OP_FILL, {2, 4, 6}, {0, 1, 3, 5}},
  };
  for (const auto& c : cases) {
    for (bool bAccepted : {true, false}) {
      for (int nCount : bAccepted ? c.accepted : c.refused) {
        Bytes bytes = {c.opcode};
        bytes.insert(bytes.end(), static_cast<std::size_t>(nCount), 0x00);  // steps of 0 stay at (0, 0)
        Load(bytes);
        // The cast prints the opcode as a number; a std::uint8_t would be streamed as a character.
        EXPECT_EQ(Repeat(0, 1, 0, 0), bAccepted) << std::hex << int(c.opcode) << std::dec << " with " << nCount;
        EXPECT_EQ(m_list.GetCommandCount(), bAccepted ? 2 : 1);
      }
    }
  }
}

// F0 04 | F8 0A 14 | F6 01 02 03 04 | FF, offsets 0, 2, 5, 10.
const Bytes FOUR_COMMANDS = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xFF};

TEST_F(RepeatCommandTest, InsertsBehindTheCommandBeforeTheInsertionPoint) {
  Load(FOUR_COMMANDS);
  ASSERT_TRUE(Repeat(1, 2, 1, 1));
  // The copy takes three bytes, so the commands behind it move from offsets 5 and 10 to 8 and 13,
  // while those in front keep theirs.
  const std::vector<CommandView> expected = {{0xF0, {0x04}, 0},
                                             {0xF8, {0x0A, 0x14}, 2},
                                             {0xF8, {0x0B, 0x15}, 5},
                                             {0xF6, {0x01, 0x02, 0x03, 0x04}, 8},
                                             {0xFF, {}, 13}};
  EXPECT_EQ(ViewCommands(m_list), expected);
}

TEST_F(RepeatCommandTest, InsertionPointZeroMakesTheCopyFirst) {
  Load(FOUR_COMMANDS);
  // The source index counts commands before the insertion. The fill is still read from index 1,
  // although the copy in front pushes it to index 2.
  ASSERT_TRUE(Repeat(1, 0, 1, 1));
  const std::vector<CommandView> expected = {{0xF8, {0x0B, 0x15}, 0},
                                             {0xF0, {0x04}, 3},
                                             {0xF8, {0x0A, 0x14}, 5},
                                             {0xF6, {0x01, 0x02, 0x03, 0x04}, 8},
                                             {0xFF, {}, 13}};
  EXPECT_EQ(ViewCommands(m_list), expected);
}

TEST_F(RepeatCommandTest, CopyBehindTheLastCommandBecomesTheLast) {
  Load({0xF0, 0x04, 0xF8, 0x0A, 0x14});
  ASSERT_TRUE(Repeat(1, 2, 1, 1));
  // The source is now the first copy, so x goes from 0x0B to 0x0C. This also needs the list's end
  // to have moved on to that copy.
  ASSERT_TRUE(Repeat(2, 3, 1, 1));
  const std::vector<CommandView> expected = {
      {0xF0, {0x04}, 0}, {0xF8, {0x0A, 0x14}, 2}, {0xF8, {0x0B, 0x15}, 5}, {0xF8, {0x0C, 0x16}, 8}};
  EXPECT_EQ(ViewCommands(m_list), expected);
  EXPECT_EQ(m_list.GetCommandAt(3)->GetNext(), nullptr);
}

// The request loop: copy k is made from copy k - 1 and put behind it.
std::int32_t RepeatLikeTheDialog(CPicCommandList& list, std::int32_t nSource, std::int32_t nX, std::int32_t nY,
                                 Rectangle r, std::int32_t nMaxRepetitions) {
  std::int32_t nCount = 0;
  RepeatInSequence(list, nSource, {nX, nY, r.nMinX, r.nMaxX, r.nMinY, r.nMaxY}, nMaxRepetitions, nullptr, nCount);
  return nCount;
}

TEST_F(RepeatCommandTest, ThreeFillsUntilTheRightBound) {
  Load(FOUR_COMMANDS);
  // The copies land at x 20, 30 and 40; the next, at 50, lies right of 45 and ends the loop well
  // before the maximum of 100.
  EXPECT_EQ(RepeatLikeTheDialog(m_list, 1, 10, 0, {0, 45, 0, 167}, 100), 3);
  const std::vector<CommandView> expected = {{0xF0, {0x04}, 0},           {0xF8, {0x0A, 0x14}, 2},
                                             {0xF8, {20, 0x14}, 5},       {0xF8, {30, 0x14}, 8},
                                             {0xF8, {40, 0x14}, 11},      {0xF6, {0x01, 0x02, 0x03, 0x04}, 14},
                                             {0xFF, {}, 19}};
  EXPECT_EQ(ViewCommands(m_list), expected);
}

TEST_F(RepeatCommandTest, OpeningExampleEndsAtFourteen) {
  // Loading and saving use the same path, so the bytes read back show that the save replaced the
  // shorter picture.
  const std::string path = m_folder.Write("picture.001", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF});
  ASSERT_TRUE(m_list.LoadFromFile(path));
  EXPECT_EQ(RepeatLikeTheDialog(m_list, 1, 10, 0, {0, 45, 0, 167}, 100), 3);
  ASSERT_TRUE(m_list.SaveToFile(path));
  EXPECT_EQ(ReadFileBytes(path), (Bytes{0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 20, 0x14, 0xF8, 30, 0x14, 0xF8, 40,
                                        0x14, 0xFF}));
  // Index 5 is the end command, behind the colour and four fills: 2 + 4 × 3 = 14.
  EXPECT_EQ(m_list.GetCommandAt(5)->GetOffset(), 14);
}

TEST_F(RepeatCommandTest, MaximumStopsTheLoop) {
  Load(FOUR_COMMANDS);
  // An offset of 128 makes x alternate between 138 and 10, both on the canvas, so only the maximum
  // can stop the loop.
  EXPECT_EQ(RepeatLikeTheDialog(m_list, 1, 128, 0, {}, 1000), 1000);
  EXPECT_EQ(m_list.GetCommandCount(), 1004);
  // The end command stood at offset 10 and has 1000 copies of three bytes in front of it.
  EXPECT_EQ(m_list.GetCommandAt(1003)->GetOffset(), 10 + 3000);
  EXPECT_EQ(m_list.GetCommandAt(1001)->GetArgument(0), 10);  // 1000 × 128 is a multiple of 256
  EXPECT_EQ(DescribeBrokenInvariant(m_list), "");
}

// Every refusal leaves every command, byte and offset as it was: commands
// without points, and preconditions the dialog never breaks.
TEST_F(RepeatCommandTest, EveryRefusalLeavesTheListAsItWas) {
  // The cases with other opcodes carry four arguments that would make two valid points, which
  // leaves the opcode as the only ground for refusal. A lower bound far below 0 is allowed, so in
  // the case with bounds at the limits it is the upper ones that refuse. In the case of the
  // leaving point, 1 + 200 gives x 201, right of 159.
  const struct {
    const char* why;
    Bytes picture;
    std::int32_t nSource, nInsert, nX;
    Rectangle rectangle;
  } cases[] = {
      {"source below 0", FOUR_COMMANDS, -1, 1, 0, {}},
      {"source at the count", FOUR_COMMANDS, 4, 4, 0, {}},
      {"source far beyond", FOUR_COMMANDS, INT32_MAX, 1, 0, {}},
      {"source far below", FOUR_COMMANDS, INT32_MIN, 1, 0, {}},
      {"insertion below 0", FOUR_COMMANDS, 1, -1, 0, {}},
      {"insertion beyond the count", FOUR_COMMANDS, 1, 5, 0, {}},
      {"insertion far beyond", FOUR_COMMANDS, 1, INT32_MAX, 0, {}},
      {"source is the end", FOUR_COMMANDS, 3, 4, 0, {}},
      {"x bound beyond the canvas", FOUR_COMMANDS, 1, 2, 0, {0, 160, 0, 167}},
      {"y bound beyond the canvas", FOUR_COMMANDS, 1, 2, 0, {0, 159, 0, 168}},
      {"bounds at the limits", FOUR_COMMANDS, 1, 2, 0, {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX}},
      {"a point leaves the rectangle", FOUR_COMMANDS, 2, 3, 200, {}},
      {"colour change", {0xF0, 10, 20, 30, 40}, 0, 1, 1, {}},
      {"disable picture", {0xF1, 10, 20, 30, 40}, 0, 1, 1, {}},
      {"priority colour", {0xF2, 10, 20, 30, 40}, 0, 1, 1, {}},
      {"disable priority", {0xF3, 10, 20, 30, 40}, 0, 1, 1, {}},
      {"pen style", {0xF9, 10, 20, 30, 40}, 0, 1, 1, {}},
      {"pen plot", {0xFA, 10, 20, 30, 40}, 0, 1, 1, {}},
      {"unused FB", {0xFB, 10, 20, 30, 40}, 0, 1, 1, {}},
      {"unused FE", {0xFE, 10, 20, 30, 40}, 0, 1, 1, {}},
      {"end of picture", {0xFF, 10, 20, 30, 40}, 0, 1, 1, {}},
  };
  for (const auto& c : cases) {
    Load(c.picture);
    // The snapshot holds offsets as well as bytes, so a refusal that had already shifted an offset
    // would be noticed.
    const auto before = ViewCommands(m_list);
    EXPECT_FALSE(Repeat(c.nSource, c.nInsert, c.nX, 0, c.rectangle)) << c.why;
    EXPECT_EQ(ViewCommands(m_list), before) << c.why;
  }
  CPicCommandList empty;
  // In an empty list 0 is a valid insertion point but no valid source, since it equals the count.
  EXPECT_FALSE(empty.RepeatCommand(0, 0, 0, 0, 0, 159, 0, 167));
  EXPECT_EQ(empty.GetCommandCount(), 0);
}

TEST_F(RepeatCommandTest, InsertionLeavesTheReadCursor) {
  Load(FOUR_COMMANDS);
  m_list.RewindCursor();
  const CPicCommand* pFirst = m_list.NextCommand();
  const CPicCommand* pSecond = pFirst->GetNext();
  // The copy goes between the command already read and the one the cursor stands on. The cursor
  // stays with its command, so the copy is passed over, and the pointer taken before the insertion
  // must still be good.
  ASSERT_TRUE(Repeat(1, 1, 1, 1));
  EXPECT_EQ(m_list.NextCommand(), pSecond);
  EXPECT_EQ(pSecond->GetOffset(), 5);
}

TEST(PictureSize, LimitIsThatOfSignedThirtyTwoBitOffsets) {
  const struct {
    // 64 bits let a case go past the limit without overflowing: the limit less 2, plus 3, is one
    // byte too many.
    std::int64_t nSize, nAdded;
    bool fits;
  } cases[] = {
      {0, 0, true},
      {0, MAX_PICTURE_SIZE, true},
      {MAX_PICTURE_SIZE - 3, 3, true},
      {MAX_PICTURE_SIZE - 2, 3, false},
      {MAX_PICTURE_SIZE, 1, false},
      {MAX_PICTURE_SIZE, 0, true},
      {5, -1, false},  // nothing shrinks a picture
  };
  for (const auto& c : cases) EXPECT_EQ(FitsInPicture(c.nSize, c.nAdded), c.fits) << c.nSize << " + " << c.nAdded;
  EXPECT_EQ(MAX_PICTURE_SIZE, 2147483647);
}

// Random requests, lookups and walks, compared with the plain vector model;
// this is where the deferred offsets and the lookup finger must hold.
TEST_F(RepeatCommandTest, AgreesWithThePlainModelUnderRandomUse) {
  // The fixed seed makes a failure repeatable with the same standard library; another library's
  // distribution may draw different numbers from the same generator.
  std::mt19937 random(20240601);
  auto pick = [&](int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(random); };
  for (int round = 0; round < 40; ++round) {
    Bytes bytes;
    const int nCommands = pick(1, 30);
    for (int i = 0; i < nCommands; ++i) {
      // The opcodes take in drawing commands and others that must be refused, the end among them,
      // which may stand anywhere.
      bytes.push_back(static_cast<std::uint8_t>(pick(0xF4, 0xFF)));
      // Arguments stop at 0x77, so none can be taken for an opcode and the framing stays as
      // generated. Being 119 at most, they lie on the canvas, and as relative steps they have no
      // sign bit.
      for (int n = pick(0, 8); n > 0; --n) bytes.push_back(static_cast<std::uint8_t>(pick(0, 0x77)));
    }
    Load(bytes);
    ReferencePicture reference = *ReferencePicture::Frame(bytes);
    for (int step = 0; step < 300; ++step) {
      const int nCount = m_list.GetCommandCount();
      // Four draws in six ask for a repetition, so several insertions often come in a row before a
      // lookup or walk has to cope with the offsets they left.
      switch (pick(0, 5)) {
        case 0: {
          const int nIndex = pick(-2, nCount + 1);
          const CPicCommand* pCommand = m_list.GetCommandAt(nIndex);
          // A lookup at or past the count gives null, but a negative index gives the first
          // command, hence the clamp to 0 below.
          if (nIndex >= nCount) {
            ASSERT_EQ(pCommand, nullptr);
          } else {
            ASSERT_NE(pCommand, nullptr);
            ASSERT_EQ(pCommand->GetOffset(), reference.Offsets()[static_cast<std::size_t>(std::max(nIndex, 0))]);
          }
          break;
        }
        case 1:
          ASSERT_EQ(StreamOf(m_list), reference.Stream());
          break;
        default: {
          const int nSource = pick(-1, nCount);
          // Four times in five the copy goes right behind its source, as in the repetition loop;
          // otherwise the place is random and may lie just outside the list.
          const int nInsert = pick(0, 4) == 0 ? pick(-1, nCount + 1) : nSource + 1;
          const int nX = pick(-20, 20), nY = pick(-20, 20);
          // The upper bounds can reach 160 and 168, one past the canvas, so some requests are
          // refused for the rectangle alone.
          const int nMinX = pick(-5, 40), nMaxX = pick(100, 160), nMinY = pick(-5, 40), nMaxY = pick(100, 168);
          const bool expected = reference.Repeat(nSource, nInsert, nX, nY, nMinX, nMaxX, nMinY, nMaxY);
          // Both models change with each accepted request. Once their answers differ, later
          // comparisons mean nothing, so the test stops here.
          ASSERT_EQ(m_list.RepeatCommand(nSource, nInsert, nX, nY, nMinX, nMaxX, nMinY, nMaxY), expected);
        }
      }
    }
    // Within the steps a lookup checks one offset at a time; here every command is compared with
    // its offset, once the round's insertions are done.
    std::vector<CommandView> expected;
    const auto offsets = reference.Offsets();
    for (std::size_t i = 0; i < reference.commands.size(); ++i) {
      expected.push_back({reference.commands[i].opcode, reference.commands[i].arguments, offsets[i]});
    }
    ASSERT_EQ(ViewCommands(m_list), expected);
    ASSERT_EQ(DescribeBrokenInvariant(m_list), "");
  }
}

}  // namespace
