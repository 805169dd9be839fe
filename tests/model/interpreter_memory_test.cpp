// The estimate of the heap that Sierra's interpreter leaves for a picture:
// the count read from a logic's code, and the estimate on the games that were
// measured in DOSBox against the largest picture that each showed right.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "model/game_memory_estimate.h"
#include "model/interpreter_memory.h"
#include "model/logic_loads.h"

#ifndef QUORVEL_CORPUS_ROOT
#error "QUORVEL_CORPUS_ROOT must name the collection holding games/"
#endif

namespace {

namespace fs = std::filesystem;

// A logic: the 16-bit code length, the code, and no messages.
std::vector<std::uint8_t> Logic(std::vector<std::uint8_t> code) {
  const auto nLength = static_cast<std::uint8_t>(code.size());
  code.insert(code.begin(), {nLength, 0});
  return code;
}

// An if block: FF, the tests, FF, the length of the body, the body.
std::vector<std::uint8_t> If(std::vector<std::uint8_t> tests, std::vector<std::uint8_t> body) {
  std::vector<std::uint8_t> block = {0xFF};
  block.insert(block.end(), tests.begin(), tests.end());
  block.insert(block.end(), {0xFF, static_cast<std::uint8_t>(body.size()), 0});
  block.insert(block.end(), body.begin(), body.end());
  return block;
}

std::vector<std::uint8_t> Join(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

constexpr std::uint8_t ISSET = 7, EQUALN = 1, NOT = 0xFD, OR = 0xFC, SAID = 14;
constexpr std::uint8_t ASSIGNN = 3, LOAD_LOGICS = 20, CALL = 22, LOAD_PIC = 24, DRAW_PIC = 25, LOAD_VIEW = 30,
                       LOAD_VIEW_V = 31, LOAD_SOUND = 98, RETURN = 0;

TEST(LogicLoadsTest, CountsWhatRunsWhenTheRoomBegins) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> code;
    LogicLoads expected;
  };
  const Case cases[] = {
      {"outside every condition", {LOAD_VIEW, 3, LOAD_SOUND, 4, LOAD_LOGICS, 5, CALL, 6, RETURN},
       {{3}, {4}, {5, 6}, {}, true}},
      {"in the new-room block, nested too",
       Join({If({ISSET, 5}, Join({{LOAD_VIEW, 7}, If({ISSET, 40}, {LOAD_SOUND, 8})}))}),
       {{7}, {8}, {}, {}, true}},
      {"a block on another flag", If({ISSET, 6}, {LOAD_VIEW, 7}), {}},
      {"the new-room flag with another test", If({ISSET, 5, ISSET, 6}, {LOAD_VIEW, 7}), {}},
      {"another room inside the new-room block",
       If({ISSET, 5}, Join({If({EQUALN, 0, 9}, {LOAD_VIEW, 1}), If({NOT, EQUALN, 0, 12}, {LOAD_VIEW, 2}),
                            If({NOT, EQUALN, 0, 9}, {LOAD_VIEW, 3}), If({EQUALN, 0, 12}, {LOAD_VIEW, 4})})),
       {{3, 4}, {}, {}, {}, true}},
      {"a room test inside an or", If({ISSET, 5}, If({OR, EQUALN, 0, 9, ISSET, 3, OR}, {LOAD_VIEW, 1})),
       {{1}, {}, {}, {}, true}},
      {"a variable's views, and view 0 for one never given",
       Join({If({ISSET, 2}, {ASSIGNN, 16, 40}), {ASSIGNN, 16, 41, LOAD_VIEW_V, 16, LOAD_VIEW_V, 17}}),
       {{0, 40, 41}, {}, {}, {}, true}},
      {"said's words are skipped", Join({If({SAID, 2, 1, 0, 31, 0}, {RETURN}), {LOAD_VIEW, 30}}),
       {{30}, {}, {}, {}, true}},
      {"the room's picture and a numbered one",
       {LOAD_PIC, 0, DRAW_PIC, 0, ASSIGNN, 50, 77, LOAD_PIC, 50, ASSIGNN, 50, 78, DRAW_PIC, 51},
       {{}, {}, {}, {12, 77}, true}},  // v51 holds no known number; v50's 77 is the last before the load
      {"an unknown opcode ends the scan", {LOAD_VIEW, 1, 0xF0, LOAD_VIEW, 2}, {{1}, {}, {}, {}, false}},
      {"an unknown test ends the scan", Join({{LOAD_SOUND, 1}, If({0x40}, {}), {LOAD_SOUND, 2}}),
       {{}, {1}, {}, {}, false}},
  };
  for (const Case& c : cases) {
    const LogicLoads loads = ScanLogicLoads(Logic(c.code), 12);
    EXPECT_EQ(loads.views, c.expected.views) << c.what;
    EXPECT_EQ(loads.sounds, c.expected.sounds) << c.what;
    EXPECT_EQ(loads.logics, c.expected.logics) << c.what;
    EXPECT_EQ(loads.pictures, c.expected.pictures) << c.what;
    EXPECT_EQ(loads.bComplete, c.expected.bComplete) << c.what;
  }
}

TEST(LogicLoadsTest, ShortOrCutLogicsReadWhatIsThere) {
  EXPECT_TRUE(ScanLogicLoads({}, 1).views.empty());
  EXPECT_TRUE(ScanLogicLoads(std::vector<std::uint8_t>{5}, 1).views.empty());
  // The code length claims more than the record holds; an argument past the end reads as 0.
  EXPECT_EQ(ScanLogicLoads(std::vector<std::uint8_t>{40, 0, LOAD_VIEW, 9, LOAD_VIEW}, 1).views,
            (std::set<std::int32_t>{0, 9}));
}

// The games measured with interpreter 2.917: what the count finds in their
// files, the free room shown in DOSBox and the largest picture that showed right.
struct MeasuredGame {
  const char* name;
  std::int32_t nPicture;
  InterpreterLoad load;
  std::int64_t nFreeMeasured;
  std::int64_t nLargestRight;
  std::int64_t nEstimate;
};
const MeasuredGame MEASURED_GAMES[] = {
    // WORDS.TOK, OBJECT, logic 0 and 2; view 0 and logic 90, which logic 0 loads when a room begins.
    {"buddhies", 2, {1806, 771, 1302, 171, 1716, 0, 787}, 43690, 43674, 43674},
    // Logic 83, the title; logic 0 loads logic 102 and views 0, 60, 62, 75, 87, 110 and 150 in every room
    // but a few, and sound 8 on a flag; the title loads sound 22 and view 144 when it begins.
    {"kq1redux", 83, {3281, 331, 9256, 2562, 7676, 792, 3817}, 26545, 25455, 22512},
};

TEST(InterpreterMemoryTest, StaysAtOrBelowWhatTheInterpreterShowedRight) {
  for (const MeasuredGame& game : MEASURED_GAMES) {
    const std::int64_t nEstimate = EstimatePictureRoom(game.load);
    EXPECT_EQ(nEstimate, game.nEstimate) << game.name;
    EXPECT_LE(nEstimate, game.nLargestRight) << game.name;
    EXPECT_LE(nEstimate, game.nFreeMeasured) << game.name;
    // Not needlessly low: within a fifth of what showed right.
    EXPECT_GE(nEstimate * 5, game.nLargestRight * 4) << game.name;
  }
  EXPECT_LE(LOOSE_PICTURE_ROOM, MEASURED_GAMES[1].nEstimate);
}

TEST(InterpreterMemoryTest, CountsEveryLoadAndNeverGoesBelowNothing) {
  struct Case {
    InterpreterLoad load;
    std::int64_t nExpected;
  };
  const Case cases[] = {
      {{}, INTERPRETER_HEAP_SIZE},
      {{1, 2, 3, 4, 5, 6, 7}, INTERPRETER_HEAP_SIZE - 28},
      {{INTERPRETER_HEAP_SIZE, 0, 0, 0, 0, 0, 0}, 0},
      {{60000, 9000, 0, 0, 0, 0, 0}, 0},  // more than the heap
  };
  for (const Case& c : cases) EXPECT_EQ(EstimatePictureRoom(c.load), c.nExpected);
}

// The count read from the games' own files, where the collection holds them.
TEST(InterpreterMemoryTest, ReadsTheMeasuredGamesFromTheirFiles) {
  int nFound = 0;
  for (const MeasuredGame& game : MEASURED_GAMES) {
    const fs::path folder = fs::path(QUORVEL_CORPUS_ROOT) / "games" / game.name;
    if (!fs::is_directory(folder)) continue;
    ++nFound;
    CGameFiles files;
    ASSERT_TRUE(files.Find(folder.string())) << game.name;
    const std::optional<InterpreterLoad> load = CountInterpreterLoad(files, game.nPicture);
    ASSERT_TRUE(load) << game.name;
    EXPECT_EQ(load->nWordsSize, game.load.nWordsSize) << game.name;
    EXPECT_EQ(load->nObjectSize, game.load.nObjectSize) << game.name;
    EXPECT_EQ(load->nLogic0Size, game.load.nLogic0Size) << game.name;
    EXPECT_EQ(load->nRoomLogicSize, game.load.nRoomLogicSize) << game.name;
    EXPECT_EQ(load->nViewsSize, game.load.nViewsSize) << game.name;
    EXPECT_EQ(load->nSoundsSize, game.load.nSoundsSize) << game.name;
    EXPECT_EQ(load->nLogicsSize, game.load.nLogicsSize) << game.name;
    EXPECT_EQ(EstimateGamePictureRoom(files, game.nPicture), game.nEstimate) << game.name;
  }
  if (nFound == 0) GTEST_SKIP() << "the collection holds none of the measured games";
}

}  // namespace
