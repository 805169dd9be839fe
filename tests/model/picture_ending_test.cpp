// How a picture's stream ends, and that a stream cut short draws what its
// whole groups draw.
#include <gtest/gtest.h>

#include <memory>

#include "model/opcodes.h"
#include "model/pic_command_list.h"
#include "model/picture_ending.h"
#include "model/picture_renderer.h"
#include "tests/support/picture_lists.h"

namespace {

// The group sizes come from the drawing rules: a colour or pen is one byte, a
// point two, a splatter pattern and point three; corners and relative lines
// read single bytes after their first point.
TEST(CountMissingArgumentBytes, CountsTheBytesThatCompleteTheLastGroup) {
  const struct {
    std::uint8_t opcode;
    std::int32_t nCount;
    std::uint8_t pen;
    std::int32_t nMissing;
  } cases[] = {
      {OP_CHANGE_PICTURE_COLOR, 0, 0, 1},
      {OP_CHANGE_PICTURE_COLOR, 1, 0, 0},
      {OP_CHANGE_PRIORITY_COLOR, 0, 0, 1},
      {OP_CHANGE_PEN_STYLE, 0, 0, 1},
      {OP_CHANGE_PEN_STYLE, 2, 0, 0},  // a byte too many is no cut
      {OP_DISABLE_PICTURE, 0, 0, 0},
      {OP_DISABLE_PRIORITY, 0, 0, 0},
      {OP_END_PICTURE, 0, 0, 0},
      {0xFB, 3, 0, 0},  // reads nothing
      {OP_DRAW_Y_CORNER, 0, 0, 2},
      {OP_DRAW_Y_CORNER, 1, 0, 1},
      {OP_DRAW_Y_CORNER, 2, 0, 0},
      {OP_DRAW_X_CORNER, 3, 0, 0},
      {OP_DRAW_RELATIVE_LINE, 1, 0, 1},
      {OP_DRAW_RELATIVE_LINE, 3, 0, 0},
      {OP_DRAW_ABSOLUTE_LINE, 0, 0, 2},
      {OP_DRAW_ABSOLUTE_LINE, 3, 0, 1},
      {OP_DRAW_ABSOLUTE_LINE, 4, 0, 0},
      {OP_FILL, 1, 0, 1},
      {OP_FILL, 2, 0, 0},
      {OP_PEN_PLOT, 3, 0x00, 1},
      {OP_PEN_PLOT, 4, 0x17, 0},  // a rectangle pen of size 7 still takes points
      {OP_PEN_PLOT, 3, PEN_SPLATTER, 0},
      {OP_PEN_PLOT, 4, PEN_SPLATTER, 2},
      {OP_PEN_PLOT, 5, PEN_SPLATTER | 0x01, 1},
      {OP_PEN_PLOT, 0, PEN_SPLATTER, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountMissingArgumentBytes(c.opcode, c.nCount, c.pen), c.nMissing)
        << std::hex << int(c.opcode) << std::dec << " with " << c.nCount << " arguments, pen " << int(c.pen);
  }
}

TEST(ExaminePictureEnding, TellsAWholeStreamFromOneThatStopsEarly) {
  const struct {
    const char* name;
    Bytes bytes;
    PictureEnding expected;
  } cases[] = {
      {"empty", {}, {true, false, -1, 0, 0}},
      {"whole", {0xF0, 0x01, 0xFF}, {false, true, 1, 0xFF, 0}},
      {"commands after the end", {0xF0, 0x01, 0xFF, 0xF6, 0x01}, {false, true, 2, 0xF6, 0}},
      {"no end", {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F, 0x00}, {false, false, 1, 0xF6, 0}},
      {"cut in a point", {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F}, {false, false, 1, 0xF6, 1}},
      {"cut after the opcode", {0xF0, 0x01, 0xF8}, {false, false, 1, 0xF8, 2}},
      {"cut before a colour", {0xF0}, {false, false, 0, 0xF0, 1}},
      {"splatter pen", {0xF9, 0x20, 0xFA, 0x01, 0x10}, {false, false, 1, 0xFA, 1}},
      {"solid pen again", {0xF9, 0x20, 0xF9, 0x00, 0xFA, 0x01, 0x10}, {false, false, 2, 0xFA, 0}},
  };
  const CTempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, folder, c.bytes));
    const PictureEnding ending = ExaminePictureEnding(list);
    EXPECT_EQ(ending.bEmpty, c.expected.bEmpty);
    EXPECT_EQ(ending.bHasEnd, c.expected.bHasEnd);
    EXPECT_EQ(ending.nLastCommand, c.expected.nLastCommand);
    EXPECT_EQ(ending.lastOpcode, c.expected.lastOpcode);
    EXPECT_EQ(ending.nMissingBytes, c.expected.nMissingBytes);
  }
}

// The renderer drops an incomplete last group, as an interpreter does, so a
// stream cut short draws exactly what it draws without the incomplete bytes.
TEST(ExaminePictureEnding, AStreamCutShortDrawsItsWholeGroups) {
  const struct {
    const char* name;
    Bytes cut;
    Bytes whole;
  } cases[] = {
      {"absolute line", {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F, 0x00, 0x9F}, {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F, 0x00}},
      {"first point of a corner", {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F, 0x00, 0xF4, 0x05},
       {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F, 0x00}},
      {"fill", {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF0, 0x02, 0xF8, 0x00, 0x00, 0x10},
       {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF0, 0x02, 0xF8, 0x00, 0x00}},
      {"splatter plot", {0xF0, 0x04, 0xF9, 0x23, 0xFA, 0x01, 0x10, 0x10, 0x05, 0x30},
       {0xF0, 0x04, 0xF9, 0x23, 0xFA, 0x01, 0x10, 0x10}},
      {"colour", {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F, 0x00, 0xF0}, {0xF0, 0x01, 0xF6, 0x00, 0x00, 0x9F, 0x00}},
  };
  const CTempFolder folder;
  const auto pCut = std::make_unique<PictureScreens>();
  const auto pWhole = std::make_unique<PictureScreens>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CPicCommandList list;
    ASSERT_TRUE(LoadBytes(list, folder, c.cut));
    EXPECT_GT(ExaminePictureEnding(list).nMissingBytes, 0);
    RenderPicture(list, *pCut);
    ASSERT_TRUE(LoadBytes(list, folder, c.whole));
    RenderPicture(list, *pWhole);
    EXPECT_EQ(pCut->visual, pWhole->visual);
    EXPECT_EQ(pCut->priority, pWhole->priority);
  }
}

}  // namespace
