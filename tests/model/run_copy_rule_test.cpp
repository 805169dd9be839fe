// The one rule by which the list, the preview and the count make or refuse a
// copy: what it refuses before it asks for any room, and that a room the
// caller cannot give refuses the copy.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "model/run_copy_rule.h"

namespace {

constexpr RepeatShift ON_CANVAS = {1, 1, 0, 159, 0, 167};

struct GateCase {
  const char* name;
  RepeatShift shift;
  std::int64_t nPictureSize;
  bool bMade;
};

// A fill at (10, 20): 3 bytes a copy.
const GateCase GATE_CASES[] = {
    {"inside the canvas", ON_CANVAS, 6, true},
    {"x bound past the canvas", {1, 1, 0, 160, 0, 167}, 6, false},
    {"y bound past the canvas", {1, 1, 0, 159, 0, 168}, 6, false},
    {"the copy just fits", ON_CANVAS, MAX_PICTURE_SIZE - 3, true},
    {"one byte too many", ON_CANVAS, MAX_PICTURE_SIZE - 2, false},
};

TEST(MakeRunCopy, AsksForRoomOnlyWhenTheRunMayBeCopied) {
  const DrawingCommandRun run(OP_FILL, 2);
  for (const GateCase& c : GATE_CASES) {
    int nAsked = 0;
    const std::vector<std::uint8_t> from = {10, 20};
    std::vector<std::uint8_t> to(2);
    const bool bMade = MakeRunCopy(run.GetShape(), c.nPictureSize, c.shift, [&](const RunCommandShape&) {
      ++nAsked;
      return std::optional<CommandCopyRoom>({from, to});
    });
    EXPECT_EQ(bMade, c.bMade) << c.name;
    EXPECT_EQ(nAsked, c.bMade ? 1 : 0) << c.name;
    if (c.bMade) EXPECT_EQ(to, (std::vector<std::uint8_t>{11, 21})) << c.name;
  }
}

TEST(MakeRunCopy, ADrawingCommandWithAWrongCountIsNoRun) {
  EXPECT_FALSE(DrawingCommandRun(OP_FILL, 3).GetShape().bMayBeCopied);
  EXPECT_FALSE(DrawingCommandRun(OP_DRAW_RELATIVE_LINE, 2).GetShape().bMayBeCopied);
  EXPECT_TRUE(DrawingCommandRun(OP_DRAW_ABSOLUTE_LINE, 4).GetShape().bMayBeCopied);
}

TEST(MakeRunCopy, ARoomThatCannotBeGivenRefusesTheCopy) {
  const DrawingCommandRun run(OP_FILL, 2);
  const bool bMade = MakeRunCopy(run.GetShape(), 6, ON_CANVAS,
                                 [](const RunCommandShape&) { return std::optional<CommandCopyRoom>(); });
  EXPECT_FALSE(bMade);
}

}  // namespace
