// The edits of a run on its own commands: moving and mirroring points,
// refusals that name the command and the point, the state commands of a
// paste, the clipboard form, and the splices that the undo history replays.

#include <gtest/gtest.h>

#include "model/command_clip.h"
#include "model/edit_step.h"
#include "model/pic_command_list.h"
#include "model/run_delete.h"
#include "model/run_mirror.h"
#include "model/run_paste.h"
#include "tests/support/picture_lists.h"

namespace {

// The commands a stream frames into, for the tables.
CommandSequence CommandsOf(const Bytes& stream) { return *FrameCommands(stream); }
Bytes Stream(const CommandSequence& commands) { return StreamOfCommands(commands); }

EditRefusal OffCanvas(std::int32_t nCommand, CanvasPoint from, CanvasPoint to) {
  return {EditRefusalKind::LeavesCanvas, nCommand, from, to};
}

TEST(MoveRunTest, MovesEveryPointByItsRole) {
  // Expected bytes worked out by hand from each command's argument layout.
  const struct {
    Bytes run;
    std::int32_t nX, nY;
    Bytes expected;
  } cases[] = {
      {{0xF8, 0x0A, 0x14}, 5, 5, {0xF8, 0x0F, 0x19}},
      {{0xF4, 0x0A, 0x14, 0x1E, 0x28, 0x32}, 1, 2, {0xF4, 0x0B, 0x16, 0x20, 0x29, 0x34}},  // x y y x y
      {{0xF5, 0x0A, 0x14, 0x1E, 0x28, 0x32}, 1, 2, {0xF5, 0x0B, 0x16, 0x1F, 0x2A, 0x33}},  // x y x y x
      {{0xF7, 0x32, 0x32, 0xA3, 0x4C}, 0, 1, {0xF7, 0x32, 0x33, 0xA3, 0x4C}},              // steps stay
      {{0xF9, 0x20, 0xFA, 0x05, 0x0A, 0x14}, 1, 1, {0xF9, 0x20, 0xFA, 0x05, 0x0B, 0x15}},  // pattern stays
      {{0xF9, 0x00, 0xFA, 0x0A, 0x14}, -1, -1, {0xF9, 0x00, 0xFA, 0x09, 0x13}},
      {{0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFC, 0x01, 0xFF}, 1, 0, {0xF0, 0x04, 0xF8, 0x0B, 0x14, 0xFC, 0x01, 0xFF}},
      {{0xF8, 0x00, 0x00}, 159, 167, {0xF8, 0x9F, 0xA7}},  // the far corner is on the canvas
      // Fewer arguments than Repeat copies: the points drawn move, a left-over byte stays.
      {{0xF6, 0x0A, 0x14}, 1, 1, {0xF6, 0x0B, 0x15}},
      {{0xF6, 0x0A, 0x14, 0xEF}, 1, 1, {0xF6, 0x0B, 0x15, 0xEF}},
      {{0xF7, 0x0A, 0x14}, 1, 1, {0xF7, 0x0B, 0x15}},
      {{0xF8, 0x0A, 0x14, 0x1E}, 1, 1, {0xF8, 0x0B, 0x15, 0x1E}},
      {{0xF9, 0x20, 0xFA, 0x05, 0x0A, 0x14, 0x06, 0x07}, 1, 1, {0xF9, 0x20, 0xFA, 0x05, 0x0B, 0x15, 0x06, 0x07}},
  };
  for (const auto& c : cases) {
    const RunEdit edit = MoveRun(CommandsOf(c.run), SOLID_PEN, c.nX, c.nY);
    ASSERT_FALSE(edit.refusal) << testing::PrintToString(c.run);
    EXPECT_EQ(Stream(edit.commands), c.expected);
  }
}

TEST(MoveRunTest, RefusesTheWholeRunAtTheFirstPointOffTheCanvas) {
  const struct {
    Bytes run;
    std::int32_t nX, nY;
    EditRefusal expected;
  } cases[] = {
      {{0xF8, 0x9B, 0x14}, 10, 0, OffCanvas(0, {155, 20}, {165, 20})},
      {{0xF8, 0x05, 0x14}, -10, 0, OffCanvas(0, {5, 20}, {-5, 20})},       // no wrap to 251
      {{0xF8, 0xEF, 0x14}, 20, 0, OffCanvas(0, {239, 20}, {259, 20})},     // nor to 3
      {{0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x9B, 0x14}, 10, 0, OffCanvas(2, {155, 20}, {165, 20})},
      {{0xF7, 0x9D, 0x0A, 0x70}, 0, 1, OffCanvas(0, {164, 10}, {164, 11})},  // a vertex a step reaches
      {{0xF6, 0x0A, 0xA0, 0x14, 0x14}, 0, 8, OffCanvas(0, {10, 160}, {10, 168})},
      {{0xF0, 0x04}, 1, 0, {EditRefusalKind::NoPoints}},
      {{0xF9, 0x20, 0xFA, 0x0A, 0x14}, 1, 0, {EditRefusalKind::NoPoints}},  // a splatter point takes three
      {{0xF4, 0x0A}, 1, 0, {EditRefusalKind::NoPoints}},                     // a corner without its start
  };
  for (const auto& c : cases) {
    const RunEdit edit = MoveRun(CommandsOf(c.run), SOLID_PEN, c.nX, c.nY);
    ASSERT_TRUE(edit.refusal) << testing::PrintToString(c.run);
    EXPECT_EQ(*edit.refusal, c.expected) << testing::PrintToString(c.run);
    EXPECT_TRUE(edit.commands.empty());
  }
}

TEST(MirrorRunTest, MirrorsPointsAndStepsAboutTheRunOrTheCanvas) {
  using enum MirrorAxis;
  using enum MirrorAbout;
  // Worked out by hand: about the run, a coordinate c becomes lowest + highest - c.
  const struct {
    Bytes run;
    MirrorAxis axis;
    MirrorAbout about;
    Bytes expected;
  } cases[] = {
      {{0xF6, 0x0A, 0x14, 0x1E, 0x28}, Horizontal, Run, {0xF6, 0x1E, 0x14, 0x0A, 0x28}},
      {{0xF6, 0x0A, 0x14, 0x1E, 0x28}, Horizontal, Canvas, {0xF6, 0x95, 0x14, 0x81, 0x28}},
      {{0xF6, 0x0A, 0x14, 0x1E, 0x28}, Vertical, Run, {0xF6, 0x0A, 0x28, 0x1E, 0x14}},
      {{0xF6, 0x0A, 0x14, 0x1E, 0x28}, Vertical, Canvas, {0xF6, 0x0A, 0x93, 0x1E, 0x7F}},
      // Vertices (50, 50), (48, 53), (52, 49): x 48-52, y 49-53; the steps turn on the axis.
      {{0xF7, 0x32, 0x32, 0xA3, 0x4C}, Horizontal, Run, {0xF7, 0x32, 0x32, 0x23, 0xCC}},
      {{0xF7, 0x32, 0x32, 0xA3, 0x4C}, Vertical, Run, {0xF7, 0x32, 0x34, 0xAB, 0x44}},
      // A right step of 7 would turn into 0xF_: an absolute line through the same points.
      {{0xF7, 0x0A, 0x0A, 0x70}, Horizontal, Run, {0xF6, 0x11, 0x0A, 0x0A, 0x0A}},
      {{0xF7, 0x0A, 0x0A, 0x07}, Vertical, Run, {0xF7, 0x0A, 0x11, 0x0F}},  // up 7 is stored
      {{0xF7, 0x0A, 0x0A, 0x80, 0x08}, Horizontal, Canvas, {0xF7, 0x95, 0x0A, 0x80, 0x08}},  // steps of 0 stay
      // Corners stay corners; only their coordinates turn.
      {{0xF5, 0x0A, 0x14, 0x1E, 0x28}, Horizontal, Run, {0xF5, 0x1E, 0x14, 0x0A, 0x28}},
      {{0xF4, 0x0A, 0x14, 0x1E, 0x28}, Vertical, Run, {0xF4, 0x0A, 0x1E, 0x14, 0x28}},
      {{0xF9, 0x20, 0xFA, 0x07, 0x0A, 0x14, 0x09, 0x1E, 0x28},
       Horizontal,
       Run,
       {0xF9, 0x20, 0xFA, 0x07, 0x1E, 0x14, 0x09, 0x0A, 0x28}},  // patterns stay
      // The box is the whole run's.
      {{0xF8, 0x0A, 0x14, 0xF8, 0x1E, 0x14}, Horizontal, Run, {0xF8, 0x1E, 0x14, 0xF8, 0x0A, 0x14}},
  };
  for (const auto& c : cases) {
    const RunEdit edit = MirrorRun(CommandsOf(c.run), SOLID_PEN, c.axis, c.about);
    ASSERT_FALSE(edit.refusal) << testing::PrintToString(c.run);
    EXPECT_EQ(Stream(edit.commands), c.expected) << testing::PrintToString(c.run);
  }
}

TEST(MirrorRunTest, RefusesAPointThatTheMirrorPutsOffTheCanvas) {
  const RunEdit edit =
      MirrorRun(CommandsOf({0xF8, 0xC8, 0x14}), SOLID_PEN, MirrorAxis::Horizontal, MirrorAbout::Canvas);
  ASSERT_TRUE(edit.refusal);
  EXPECT_EQ(*edit.refusal, OffCanvas(0, {200, 20}, {-41, 20}));
}

TEST(DeleteRunTest, FindsTheEndOfThePicture) {
  EXPECT_FALSE(FindEndInRun(CommandsOf({0xF0, 0x04, 0xF8, 0x0A, 0x14})));
  const auto refusal = FindEndInRun(CommandsOf({0xF0, 0x04, 0xFF}));
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, (EditRefusal{EditRefusalKind::HoldsEnd, 1}));
}

TEST(PasteRunTest, SetsTheRunsStateInFrontAndGivesBackTheTargetsBehind) {
  const PictureDrawState start;
  const PictureDrawState blue{true, false, 1, 4, SOLID_PEN};
  const PictureDrawState splatter{false, false, 15, 4, 0x23};
  const PictureDrawState bothOn{true, true, 2, 9, SOLID_PEN};
  const struct {
    PictureDrawState source, target;
    Bytes run, expected;
    std::int32_t nSetting, nRestoring;
  } cases[] = {
      {start, start, {0xF8, 0x0A, 0x14}, {0xF8, 0x0A, 0x14}, 0, 0},
      {blue, start, {0xF8, 0x0A, 0x14}, {0xF0, 0x01, 0xF8, 0x0A, 0x14, 0xF0, 0x0F, 0xF1}, 1, 2},
      {start, blue, {0xF8, 0x0A, 0x14}, {0xF0, 0x0F, 0xF1, 0xF8, 0x0A, 0x14, 0xF0, 0x01}, 2, 1},
      {splatter, start, {0xFA, 0x01, 0x0A, 0x14}, {0xF9, 0x23, 0xFA, 0x01, 0x0A, 0x14, 0xF9, 0x00}, 1, 1},
      {start, bothOn, {0xF6, 0x01, 0x02, 0x03, 0x04},
       {0xF0, 0x0F, 0xF1, 0xF2, 0x04, 0xF3, 0xF6, 0x01, 0x02, 0x03, 0x04, 0xF0, 0x02, 0xF2, 0x09}, 4, 2},
      // The run sets its own colour: only what it leaves different is given back.
      {blue, blue, {0xF0, 0x05, 0xF8, 0x0A, 0x14}, {0xF0, 0x05, 0xF8, 0x0A, 0x14, 0xF0, 0x01}, 0, 1},
      {blue, blue, {0xF1, 0xF8, 0x0A, 0x14}, {0xF1, 0xF8, 0x0A, 0x14, 0xF0, 0x01}, 0, 1},
  };
  for (const auto& c : cases) {
    const PastedRun pasted = PasteClip({c.source, CommandsOf(c.run)}, c.target);
    EXPECT_EQ(Stream(pasted.commands), c.expected) << testing::PrintToString(c.run);
    EXPECT_EQ(pasted.nSetting, c.nSetting);
    EXPECT_EQ(pasted.nRestoring, c.nRestoring);
    EXPECT_EQ(StateAfterCommands(c.target, pasted.commands), c.target);
  }
}

TEST(CommandClipTest, RoundTripsTheStateAndTheCommands) {
  const CommandClip clip{{true, false, 6, 11, 0x35}, CommandsOf({0xF9, 0x21, 0xFA, 0x01, 0x02, 0x03})};
  const Bytes bytes = EncodeClip(clip);
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 11), (Bytes{'Q', 'V', 'R', 'U', 'N', '1', 1, 6, 11, 0x35, 0}));
  EXPECT_EQ(DecodeClip(bytes), clip);
}

TEST(CommandClipTest, RefusesWhatIsNoClip) {
  const Bytes good = EncodeClip({{}, CommandsOf({0xF8, 0x0A, 0x14})});
  const auto with = [&good](std::size_t nAt, std::uint8_t value) {
    Bytes bytes = good;
    bytes[nAt] = value;
    return bytes;
  };
  const Bytes cases[] = {
      {},                                          // nothing
      Bytes(good.begin(), good.begin() + 11),      // a header and no command
      with(0, 'X'),                                // another form
      with(6, 4),                                  // a flag of no screen
      with(7, 16),                                 // a visual colour past 15
      with(8, 16),                                 // a priority colour past 15
      with(9, 0xF0),                               // a pen that is an opcode
      with(10, 1),                                 // the spare byte set
      with(11, 0x0A),                              // begins with an argument
      [&good] { Bytes b = good; b.push_back(0xFF); return b; }(),  // the end of a picture
  };
  for (const Bytes& bytes : cases) EXPECT_FALSE(DecodeClip(bytes)) << testing::PrintToString(bytes);
}

TEST(InsertCommandsTest, FramesTheStreamAtTheIndexWithTrueOffsets) {
  CTempFolder folder;
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, folder, {0xF0, 0x04, 0xFF}));
  EXPECT_TRUE(list.InsertCommands(1, Bytes{0xF8, 0x0A, 0x14, 0xF1}));
  EXPECT_EQ(StreamOf(list), (Bytes{0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF1, 0xFF}));
  EXPECT_EQ(OffsetsOf(list), (std::vector<std::int32_t>{0, 2, 5, 6}));
  EXPECT_EQ(DescribeBrokenInvariant(list), "");
  EXPECT_FALSE(list.InsertCommands(1, Bytes{0x0A, 0xF1}));  // begins with an argument
  EXPECT_FALSE(list.InsertCommands(5, Bytes{0xF1}));        // past the end
  EXPECT_FALSE(list.InsertCommands(-1, Bytes{0xF1}));
  EXPECT_EQ(StreamOf(list), (Bytes{0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF1, 0xFF}));
}

TEST(EditStepTest, ApplyAndRevertGiveBackTheExactBytes) {
  const Bytes picture = {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xF8, 0x01, 0x02, 0xFF};
  CTempFolder folder;
  CPicCommandList list;
  ASSERT_TRUE(LoadBytes(list, folder, picture));
  const EditStep step{EditKind::Move, 1, 2, {0xF8, 0x0A, 0x14, 0xF8, 0x01, 0x02}, 1, {0xF6, 1, 2, 3, 4},
                      {1, 1}, {1, 2}};
  ASSERT_TRUE(ApplyEdit(list, step));
  EXPECT_EQ(StreamOf(list), (Bytes{0xF0, 0x04, 0xF6, 1, 2, 3, 4, 0xFF}));
  ASSERT_TRUE(RevertEdit(list, step));
  EXPECT_EQ(StreamOf(list), picture);
  EXPECT_EQ(DescribeBrokenInvariant(list), "");
  EditStep beyond = step;
  beyond.nIndex = 3;  // the list holds no two commands to take out there
  EXPECT_FALSE(ApplyEdit(list, beyond));
  EXPECT_EQ(StreamOf(list), picture);
}

}  // namespace
