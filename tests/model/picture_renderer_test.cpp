// Hand-made pictures, one or two per drawing rule where a renderer easily goes
// wrong. The expected pixels are worked out by hand from the drawing rules.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "tests/support/picture_lists.h"

namespace {

// A window of the screen drawn as text: one character per pixel, '.' for the
// blank value, a hex digit for any other. Every pixel outside the window must
// hold the value of outside ('.' again meaning blank).
struct ScreenArt {
  int nLeft = 0;
  int nTop = 0;
  std::vector<std::string> rows;
  char outside = '.';
};

// Owners as text: '.' for no command, a digit for the command's index.
using OwnerArt = std::optional<ScreenArt>;

struct DrawCase {
  const char* name;
  Bytes bytes;
  ScreenArt visual;
  ScreenArt priority;
  OwnerArt owners = std::nullopt;
};

int ArtValue(char c, int nBlank) {
  if (c == '.') return nBlank;
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

// The value art expects at (x, y).
int ExpectedAt(const ScreenArt& art, int x, int y, int nBlank) {
  const int nRow = y - art.nTop;
  const int nColumn = x - art.nLeft;
  if (nRow >= 0 && nRow < static_cast<int>(art.rows.size()) && nColumn >= 0 &&
      nColumn < static_cast<int>(art.rows[nRow].size())) {
    return ArtValue(art.rows[nRow][nColumn], nBlank);
  }
  return ArtValue(art.outside, nBlank);
}

// Empty when every pixel is as drawn in art, else the first that is not.
template <typename Screen>
std::string CompareWithArt(const char* screenName, const Screen& screen, const ScreenArt& art, int nBlank) {
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
      const int nGot = static_cast<int>(screen[y * SCREEN_WIDTH + x]);
      const int nExpected = ExpectedAt(art, x, y, nBlank);
      if (nGot == nExpected) continue;
      std::ostringstream text;
      text << screenName << " (" << x << ", " << y << ") got " << nGot << " expected " << nExpected;
      return text.str();
    }
  }
  return "";
}

class PictureRendererTest : public ::testing::Test {
protected:
  void Render(const Bytes& bytes, int nLastCommand = -1) {
    ASSERT_TRUE(LoadBytes(m_list, m_folder, bytes));
    RenderPicture(m_list, *m_pScreens, *m_pOwners, nLastCommand);
  }
  void ExpectCase(const DrawCase& drawCase) {
    SCOPED_TRACE(drawCase.name);
    Render(drawCase.bytes);
    EXPECT_EQ(CompareWithArt("visual", m_pScreens->visual, drawCase.visual, 15), "");
    EXPECT_EQ(CompareWithArt("priority", m_pScreens->priority, drawCase.priority, 4), "");
    if (drawCase.owners) {
      EXPECT_EQ(CompareWithArt("owners", *m_pOwners, *drawCase.owners, NO_COMMAND), "");
    }
  }

  CTempFolder m_folder;
  CPicCommandList m_list;
  std::unique_ptr<PictureScreens> m_pScreens = std::make_unique<PictureScreens>();
  std::unique_ptr<PlotOwners> m_pOwners = std::make_unique<PlotOwners>();
};

const ScreenArt BLANK;

// A closed box with corners (1, 1) and (5, 5).
#define BOX 0xF6, 1, 1, 5, 1, 5, 5, 1, 5, 1, 1

const DrawCase FILL_CASES[] = {
    {"visual only: the box's inside, the priority screen untouched",
     {0xF0, 1, BOX, 0xF0, 2, 0xF8, 3, 3, 0xFF},
     {1, 1, {"11111", "12221", "12221", "12221", "11111"}},
     BLANK},
    {"priority only: tests and writes the priority screen",
     {0xF2, 5, BOX, 0xF2, 6, 0xF8, 3, 3, 0xFF},
     BLANK,
     {1, 1, {"55555", "56665", "56665", "56665", "55555"}}},
    {"priority only: a visual line is no border",
     {0xF2, 5, BOX, 0xF3, 0xF0, 1, 0xF6, 1, 3, 5, 3, 0xF1, 0xF2, 6, 0xF8, 3, 2, 0xFF},
     {1, 3, {"11111"}},
     {1, 1, {"55555", "56665", "56665", "56665", "55555"}}},
    {"both: tests the visual screen only and writes both",
     {0xF2, 5, 0xF6, 2, 3, 4, 3, 0xF3, 0xF0, 1, BOX, 0xF2, 6, 0xF0, 2, 0xF8, 3, 3, 0xFF},
     {1, 1, {"11111", "12221", "12221", "12221", "11111"}},
     {1, 1, {".....", ".666.", ".666.", ".666.", "....."}}},
    {"both, from a blank screen: the whole screen",
     {0xF0, 2, 0xF2, 9, 0xF8, 80, 80, 0xFF},
     {0, 0, {}, '2'},
     {0, 0, {}, '9'}},
    {"visual colour 15 fills nothing, also with priority on",
     {0xF0, 1, BOX, 0xF0, 15, 0xF8, 3, 3, 0xF2, 6, 0xF8, 3, 3, 0xFF},
     {1, 1, {"11111", "1...1", "1...1", "1...1", "11111"}},
     BLANK},
    {"priority colour 4 fills nothing",
     {0xF2, 5, BOX, 0xF2, 4, 0xF8, 3, 3, 0xFF},
     BLANK,
     {1, 1, {"55555", "5...5", "5...5", "5...5", "55555"}}},
    {"starting on a pixel that fails fills nothing",
     {0xF0, 1, BOX, 0xF0, 2, 0xF8, 1, 3, 5, 5, 0xFF},
     {1, 1, {"11111", "1...1", "1...1", "1...1", "11111"}},
     BLANK},
    {"points off the screen fill nothing; a later point in the command still fills",
     {0xF0, 1, BOX, 0xF0, 2, 0xF8, 160, 3, 3, 168, 200, 200, 3, 3, 0xFF},
     {1, 1, {"11111", "12221", "12221", "12221", "11111"}},
     BLANK},
    {"a lone coordinate is an incomplete point and fills nothing",
     {0xF0, 1, BOX, 0xF0, 2, 0xF8, 3, 0xFF},
     {1, 1, {"11111", "1...1", "1...1", "1...1", "11111"}},
     BLANK},
    {"no drawing on fills nothing",
     {0xF0, 1, BOX, 0xF1, 0xF8, 3, 3, 0xFF},
     {1, 1, {"11111", "1...1", "1...1", "1...1", "11111"}},
     BLANK},
    {"the colour's high bits are dropped",
     {0xF0, 0xE1, BOX, 0xF0, 0x32, 0xF8, 3, 3, 0xFF},
     {1, 1, {"11111", "12221", "12221", "12221", "11111"}},
     BLANK},
};

TEST_F(PictureRendererTest, FillsTheRegionThatPassesTheTestOfTheDrawingThatIsOn) {
  for (const DrawCase& drawCase : FILL_CASES) ExpectCase(drawCase);
}

// A relative line that walks 40 steps of 6 to the left, far off the screen, and back.
Bytes LongWalkOffTheLeft() {
  Bytes bytes{0xF0, 0, 0xF7, 2, 5};
  bytes.insert(bytes.end(), 40, 0xE0);
  bytes.insert(bytes.end(), 40, 0x60);
  bytes.push_back(0xFF);
  return bytes;
}

const DrawCase LINE_CASES[] = {
    {"Y corner with an odd count: down, across, down",
     {0xF0, 0, 0xF4, 2, 2, 5, 6, 8, 0xFF},
     {2, 2, {"0....", "0....", "0....", "00000", "....0", "....0", "....0"}},
     BLANK},
    {"X corner with an odd count: across, down, across",
     {0xF0, 0, 0xF5, 2, 2, 5, 6, 8, 0xFF},
     {2, 2, {"0000...", "...0...", "...0...", "...0...", "...0000"}},
     BLANK},
    {"corners with the first point only plot it; one byte draws nothing",
     {0xF0, 0, 0xF4, 3, 4, 0xF5, 6, 7, 0xF4, 9, 0xFF},
     {3, 4, {"0...", "....", "....", "...0"}},
     BLANK},
    {"a sloped line steps in the middle of each run",
     {0xF0, 0, 0xF6, 0, 0, 5, 2, 0xFF},
     {0, 0, {"00....", "..00..", "....00"}},
     BLANK},
    {"a line to a point off the screen ends at the clamped point",
     {0xF0, 0, 0xF6, 150, 160, 200, 200, 0xFF},
     {150, 160, {"0.........", ".0........", "..00......", "....0.....", ".....0....", "......00..", "........0.",
                 ".........0"}},
     BLANK},
    {"a first point off the screen is not plotted, its line is clamped",
     {0xF0, 0, 0xF6, 200, 10, 150, 10, 0xFF},
     {150, 10, {"0000000000"}},
     BLANK},
    {"relative lines: right, down, left, up",
     {0xF0, 0, 0xF7, 10, 10, 0x30, 0x03, 0xB0, 0x0B, 0xFF},
     {10, 10, {"0000", "0..0", "0..0", "0000"}},
     BLANK},
    {"relative line left and down",
     {0xF0, 0, 0xF7, 20, 20, 0xA3, 0xFF},
     {18, 20, {"..0", ".0.", ".0.", "0.."}},
     BLANK},
    {"relative lines: the running point leaves the screen and comes back",
     {0xF0, 0, 0xF7, 2, 5, 0xE0, 0x60, 0xFF},
     {0, 5, {"000"}},
     BLANK},
    {"relative lines: a long walk off the screen comes back where it left",
     LongWalkOffTheLeft(),
     {0, 5, {"000"}},
     BLANK},
    {"only priority on: lines go to the priority screen",
     {0xF2, 7, 0xF6, 1, 1, 3, 1, 0xFF},
     BLANK,
     {1, 1, {"777"}}},
    {"an incomplete point is ignored",
     {0xF0, 0, 0xF6, 1, 1, 5, 1, 5, 0xFF},
     {1, 1, {"00000"}},
     BLANK},
    {"FB to FE draw nothing and a colour without its byte changes nothing",
     {0xF0, 3, 0xFB, 1, 1, 0xFC, 2, 0xFD, 0xFE, 7, 0xF0, 0xF6, 1, 1, 2, 1, 0xFF},
     {1, 1, {"33"}},
     BLANK},
    {"nothing after the end of the picture",
     {0xF0, 0, 0xF6, 1, 1, 3, 1, 0xFF, 1, 2, 0xF6, 1, 5, 3, 5, 0xFF},
     {1, 1, {"000"}},
     BLANK},
};

TEST_F(PictureRendererTest, DrawsCornersAndLinesByTheRules) {
  for (const DrawCase& drawCase : LINE_CASES) ExpectCase(drawCase);
}

const DrawCase PEN_CASES[] = {
    {"rectangle size 2 at the left edge moves right",
     {0xF0, 0, 0xF9, 0x12, 0xFA, 0, 20, 0xFF},
     {0, 18, {"000", "000", "000", "000", "000"}},
     BLANK},
    {"rectangle size 2 at the right edge: its last column is off the screen",
     {0xF0, 0, 0xF9, 0x12, 0xFA, 239, 20, 0xFF},
     {158, 18, {"00", "00", "00", "00", "00"}},
     BLANK},
    {"rectangle size 2 at the top edge moves down",
     {0xF0, 0, 0xF9, 0x12, 0xFA, 50, 0, 0xFF},
     {49, 0, {"000", "000", "000", "000", "000"}},
     BLANK},
    {"rectangle size 2 at the bottom edge stays on the screen",
     {0xF0, 0, 0xF9, 0x12, 0xFA, 50, 239, 0xFF},
     {49, 163, {"000", "000", "000", "000", "000"}},
     BLANK},
    {"circle size 0 is one pixel, size 1 the full block",
     {0xF0, 0, 0xFA, 5, 5, 0xF9, 0x01, 0xFA, 10, 10, 0xFF},
     {5, 5, {"0.....", "......", "......", "......", "....00", "....00", "....00"}},
     BLANK},
    {"size 0 past the right edge: its one pixel is off the screen",
     {0xF0, 0, 0xFA, 200, 20, 160, 21, 0xF9, 0x10, 0xFA, 255, 22, 0xFF},
     BLANK,
     BLANK},
    {"circle size 3",
     {0xF0, 0, 0xF9, 0x03, 0xFA, 20, 20, 0xFF},
     {18, 17, {".00.", ".00.", "0000", "0000", "0000", ".00.", ".00."}},
     BLANK},
    {"circle size 7",
     {0xF0, 0, 0xF9, 0x07, 0xFA, 80, 80, 0xFF},
     {76, 73, {"...00...", "..0000..", ".000000.", ".000000.", ".000000.", "00000000", "00000000", "00000000",
               "00000000", "00000000", ".000000.", ".000000.", ".000000.", "..0000..", "...00..."}},
     BLANK},
    {"rectangle size 3",
     {0xF0, 0, 0xF9, 0x13, 0xFA, 20, 20, 0xFF},
     {18, 17, {"0000", "0000", "0000", "0000", "0000", "0000", "0000"}},
     BLANK},
    {"splatter rectangle: every covered pixel steps the pattern",
     {0xF0, 0, 0xF9, 0x32, 0xFA, 0, 10, 10, 0xFF},
     {9, 8, {"..0", "...", "..0", "..0", ".0."}},
     BLANK},
    {"splatter rectangle at the right edge: its column off the screen still steps the pattern",
     {0xF0, 0, 0xF9, 0x32, 0xFA, 0, 239, 10, 0xFF},
     {158, 8, {"..", "..", "..", "..", ".0"}},
     BLANK},
    {"splatter circle: pixels the shape leaves out do not step the pattern",
     {0xF0, 0, 0xF9, 0x22, 0xFA, 0, 10, 10, 0xFF},
     {9, 8, {"...", ".0.", "...", ".0.", "..."}},
     BLANK},
    {"splatter points take three bytes; an incomplete one is ignored",
     {0xF0, 0, 0xF9, 0x22, 0xFA, 0, 10, 10, 0, 30, 0xFF},
     {9, 8, {"...", ".0.", "...", ".0.", "..."}},
     BLANK},
    {"solid pen points take two bytes; an incomplete one is ignored",
     {0xF0, 0, 0xFA, 1, 1, 3, 3, 5, 0xFF},
     {1, 1, {"0..", "...", "..0"}},
     BLANK},
};

TEST_F(PictureRendererTest, PlotsPensKeptOnTheScreen) {
  for (const DrawCase& drawCase : PEN_CASES) ExpectCase(drawCase);
}

const DrawCase OWNER_CASES[] = {
    {"the last command that plots a pixel owns it",
     {0xF0, 1, 0xF6, 1, 1, 5, 1, 0xF0, 2, 0xF6, 3, 1, 8, 1, 0xFF},
     {1, 1, {"11222222"}},
     BLANK,
     ScreenArt{1, 1, {"11333333"}}},
    {"a fill owns the pixels it fills",
     {0xF0, 1, BOX, 0xF0, 2, 0xF8, 3, 3, 0xFF},
     {1, 1, {"11111", "12221", "12221", "12221", "11111"}},
     BLANK,
     ScreenArt{1, 1, {"11111", "13331", "13331", "13331", "11111"}}},
    {"plotting the colour a pixel has already still owns it",
     {0xF0, 15, 0xF6, 1, 1, 3, 1, 0xFF},
     BLANK,
     BLANK,
     ScreenArt{1, 1, {"111"}}},
    {"commands that plot nothing own nothing",
     {0xF0, 1, BOX, 0xF1, 0xF6, 1, 1, 5, 5, 0xF0, 2, 0xF8, 1, 1, 0xF0, 15, 0xF8, 3, 3, 0xFF},
     {1, 1, {"11111", "1...1", "1...1", "1...1", "11111"}},
     BLANK,
     ScreenArt{1, 1, {"11111", "1...1", "1...1", "1...1", "11111"}}},
    {"splatter pixels that are left out are not owned",
     {0xF0, 0, 0xF9, 0x22, 0xFA, 0, 10, 10, 0xFF},
     {9, 8, {"...", ".0.", "...", ".0.", "..."}},
     BLANK,
     ScreenArt{9, 8, {"...", ".2.", "...", ".2.", "..."}}},
};

TEST_F(PictureRendererTest, NotesTheLastCommandThatPlottedEachPixel) {
  for (const DrawCase& drawCase : OWNER_CASES) ExpectCase(drawCase);
}

TEST_F(PictureRendererTest, UpToACommandStopsAfterIt) {
  const Bytes bytes{0xF0, 1, 0xF6, 1, 1, 3, 1, 0xF0, 2, 0xF6, 1, 2, 3, 2, 0xFF};
  Render(bytes, 1);
  EXPECT_EQ(CompareWithArt("visual", m_pScreens->visual, {1, 1, {"111"}}, 15), "");
  Render(bytes, 2);
  EXPECT_EQ(CompareWithArt("visual", m_pScreens->visual, {1, 1, {"111"}}, 15), "");
  Render(bytes, 3);
  EXPECT_EQ(CompareWithArt("visual", m_pScreens->visual, {1, 1, {"111", "222"}}, 15), "");
  Render(bytes, 99);
  EXPECT_EQ(CompareWithArt("visual", m_pScreens->visual, {1, 1, {"111", "222"}}, 15), "");
}

TEST_F(PictureRendererTest, AnEmptyPictureLeavesBlankScreens) {
  m_pScreens->visual.fill(0);
  m_pScreens->priority.fill(0);
  m_pOwners->fill(7);
  Render({});
  EXPECT_EQ(CompareWithArt("visual", m_pScreens->visual, BLANK, 15), "");
  EXPECT_EQ(CompareWithArt("priority", m_pScreens->priority, BLANK, 4), "");
  EXPECT_EQ(CompareWithArt("owners", *m_pOwners, BLANK, NO_COMMAND), "");
}

// The fill says why it filled nothing, from its first point.
TEST(PictureRendererCommandTest, AFillSaysWhyItFilledNothing) {
  const struct {
    const char* name;
    Bytes before;  // drawn first
    std::uint8_t x, y;
    FillResult result;
    std::uint8_t startValue;
  } cases[] = {
      {"fills a blank screen", {0xF0, 2}, 5, 5, FillResult::Filled, 0},
      {"no drawing is on", {}, 5, 5, FillResult::DrawingOff, 0},
      {"starts outside the picture", {0xF0, 2}, 160, 5, FillResult::OutsidePicture, 0},
      {"the visual colour is the blank one", {0xF0, 15, 0xF2, 6}, 5, 5, FillResult::VisualColourBlank, 0},
      {"starts on a coloured pixel", {0xF0, 1, 0xF6, 5, 5, 6, 5, 0xF0, 2}, 5, 5, FillResult::VisualStartNotBlank, 1},
      {"priority only, with the blank band", {0xF2, 4}, 5, 5, FillResult::PriorityColourBlank, 0},
      {"priority only, on a drawn band", {0xF2, 9, 0xF6, 5, 5, 6, 5, 0xF2, 6}, 5, 5,
       FillResult::PriorityStartNotBlank, 9},
  };
  for (const auto& c : cases) {
    auto pScreens = std::make_unique<PictureScreens>();
    CPictureRenderer renderer(*pScreens);
    for (std::size_t i = 0; i < c.before.size();) {
      std::size_t nEnd = i + 1;
      while (nEnd < c.before.size() && c.before[nEnd] < 0xF0) ++nEnd;
      renderer.DrawCommand(c.before[i], std::span(c.before).subspan(i + 1, nEnd - i - 1));
      i = nEnd;
    }
    EXPECT_FALSE(renderer.GetFirstFillOutcome().has_value()) << c.name;
    const std::uint8_t point[] = {c.x, c.y, 7, 7};
    renderer.DrawCommand(0xF8, point);
    ASSERT_TRUE(renderer.GetFirstFillOutcome().has_value()) << c.name;
    EXPECT_EQ(renderer.GetFirstFillOutcome()->result, c.result) << c.name;
    EXPECT_EQ(renderer.GetFirstFillOutcome()->startValue, c.startValue) << c.name;
  }
}

// The command by command renderer counts its commands and keeps the state.
TEST(PictureRendererCommandTest, DrawsCommandByCommandUntilTheEnd) {
  auto pScreens = std::make_unique<PictureScreens>();
  auto pOwners = std::make_unique<PlotOwners>();
  CPictureRenderer renderer(*pScreens, pOwners.get());
  const std::uint8_t colour[] = {0x12};
  const std::uint8_t line[] = {1, 1, 3, 1};
  const std::uint8_t pen[] = {0x35};
  EXPECT_TRUE(renderer.DrawCommand(0xF0, colour));
  EXPECT_TRUE(renderer.DrawCommand(0xF9, pen));
  EXPECT_TRUE(renderer.DrawCommand(0xF6, line));
  EXPECT_TRUE(renderer.GetState().bVisualOn);
  EXPECT_FALSE(renderer.GetState().bPriorityOn);
  EXPECT_EQ(renderer.GetState().visualColour, 2);
  EXPECT_EQ(renderer.GetState().priorityColour, 4);
  EXPECT_EQ(renderer.GetState().pen, 0x35);
  EXPECT_EQ(renderer.GetCommandIndex(), 3);
  EXPECT_FALSE(renderer.HasEnded());
  EXPECT_TRUE(renderer.DrawCommand(0xFF, {}));
  EXPECT_TRUE(renderer.HasEnded());
  EXPECT_FALSE(renderer.DrawCommand(0xF6, std::span<const std::uint8_t>(line).subspan(0, 2)));
  EXPECT_EQ(renderer.GetCommandIndex(), 4);
  EXPECT_EQ(CompareWithArt("visual", pScreens->visual, {1, 1, {"222"}}, 15), "");
  EXPECT_EQ(CompareWithArt("owners", *pOwners, {1, 1, {"222"}}, NO_COMMAND), "");
}

}  // namespace
