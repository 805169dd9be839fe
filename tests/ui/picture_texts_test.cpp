// The picture window's window-free rules: its title, status texts, the image
// of the chosen screens, the marks and outlines, and the pixel under a point.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ui/picture_image.h"
#include "ui/status_texts.h"

namespace {

TEST(PictureWindowTitle, NamesThePictureOnceOneIsOpen) {
  EXPECT_EQ(FormatPictureWindowTitle(""), "Picture");
  EXPECT_EQ(FormatPictureWindowTitle("picture.001"), "Picture - picture.001");
}

TEST(ExportImageName, OffersThePictureNameAndAddsAMissingExtension) {
  EXPECT_EQ(ExportImageNameFor("picture.001"), "picture.001.png");
  EXPECT_EQ(ExportImageNameFor(""), "picture.png");
}

TEST(StatusTexts, Pointer) { EXPECT_EQ(FormatPointerText(12, 40, 15, 4), "x 12, y 40: visual 15, priority 4"); }

TEST(StatusTexts, WhyAFillChangesNothing) {
  const struct {
    FillOutcome outcome;
    const char* expected;
  } cases[] = {
      {{FillResult::Filled}, ""},
      {{FillResult::DrawingOff}, "The fill changes nothing: visual and priority drawing are off"},
      {{FillResult::OutsidePicture}, "The fill changes nothing: it starts outside the picture"},
      {{FillResult::VisualColourBlank}, "The fill changes nothing: the fill colour is white"},
      {{FillResult::VisualStartNotBlank, 0}, "The fill changes nothing: it starts on a black pixel, not a white one"},
      {{FillResult::PriorityColourBlank}, "The fill changes nothing: the priority fill colour is red (4)"},
      {{FillResult::PriorityStartNotBlank, 1},
       "The fill changes nothing: it starts on a priority pixel that is blue, not red (4)"},
  };
  for (const auto& test : cases) EXPECT_EQ(FormatFillNote(test.outcome), test.expected);
}

TEST(PictureImage, ScaleIsTwiceAsWideAsHighTimesTheZoom) {
  for (int nZoom = 1; nZoom <= 4; ++nZoom) {
    EXPECT_EQ(PictureScaleOf(nZoom).x, 2 * nZoom);
    EXPECT_EQ(PictureScaleOf(nZoom).y, nZoom);
  }
}

class PictureImageTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_pScene = std::make_unique<PictureScene>();
    m_pScene->screens.visual.fill(15);
    m_pScene->screens.priority.fill(4);
    m_pScene->screens.visual[1 * SCREEN_WIDTH + 2] = 1;
    m_pScene->screens.priority[1 * SCREEN_WIDTH + 2] = 9;
    m_pScene->marked.fill(0);
    m_pScene->marked[3 * SCREEN_WIDTH + 4] = 1;
  }
  std::unique_ptr<PictureScene> m_pScene;
};

TEST_F(PictureImageTest, ScreensSideBySideVisualLeft) {
  const struct {
    PictureScreenChoice choice;
    int nWidth;
    std::uint8_t atPixel;  // (2, 1)
    int nPriorityColumn;   // where (2, 1) of the priority screen is, or -1
  } cases[] = {
      {PictureScreenChoice::Visual, 160, 1, -1},
      {PictureScreenChoice::Priority, 160, 9, -1},
      {PictureScreenChoice::Both, 320, 1, 162},
  };
  for (const auto& test : cases) {
    const IndexedImage image = PictureImageOf(m_pScene->screens, test.choice);
    ASSERT_EQ(image.nWidth, test.nWidth);
    ASSERT_EQ(image.nHeight, SCREEN_HEIGHT);
    EXPECT_EQ(image.indices[static_cast<std::size_t>(1 * image.nWidth + 2)], test.atPixel);
    if (test.nPriorityColumn >= 0) {
      EXPECT_EQ(image.indices[static_cast<std::size_t>(1 * image.nWidth + test.nPriorityColumn)], 9);
    }
  }
}

TEST_F(PictureImageTest, MarksOnEveryScreenAndTheRectangleOnEach) {
  const RepeatParameters request = {{1, 0, -5, 20, 10, 200}, 5};
  const ImageMarks marks = PictureMarksOf(*m_pScene, PictureScreenChoice::Both, request, PictureScaleOf(2));
  ASSERT_EQ(marks.mask.size(), static_cast<std::size_t>(320 * SCREEN_HEIGHT));
  EXPECT_EQ(marks.mask[3 * 320 + 4], MARK_BLINKING);
  EXPECT_EQ(marks.mask[3 * 320 + 164], MARK_BLINKING);
  EXPECT_EQ(marks.mask[3 * 320 + 5], MARK_NONE);
  ASSERT_EQ(marks.outlines.size(), 2u);
  EXPECT_EQ(marks.outlines[0].left, 0);  // kept on the canvas
  EXPECT_EQ(marks.outlines[0].right, 20);
  EXPECT_EQ(marks.outlines[0].top, 10);
  EXPECT_EQ(marks.outlines[0].bottom, 167);
  EXPECT_EQ(marks.outlines[1].left, 160);
  EXPECT_EQ(marks.outlines[1].right, 180);

  const ImageMarks noRequest = PictureMarksOf(*m_pScene, PictureScreenChoice::Visual, std::nullopt, PictureScaleOf(2));
  EXPECT_TRUE(noRequest.outlines.empty());
  m_pScene->marked.fill(0);
  EXPECT_TRUE(PictureMarksOf(*m_pScene, PictureScreenChoice::Visual, request, PictureScaleOf(2)).mask.empty());
}

// Regions drawn as rows of text, '#' marked; the expected marks as B for
// blinking, h for hatched and . for none, in the top left corner of the canvas.
struct CalmMarksCase {
  const char* what;
  int nAt;  // the region's top left pixel is (nAt, nAt)
  std::vector<std::string> region;
  std::vector<std::string> expected;
};

TEST(CalmMarks, TheEdgeOfAMarkedRegionBlinksAndItsInsideIsHatched) {
  const CalmMarksCase cases[] = {
      {"a line: all edge", 1, {"####"}, {"BBBB"}},
      {"a block: its border blinks", 1, {"####", "####", "####"}, {"BBBB", "BhhB", "BBBB"}},
      {"a ring", 1, {"###", "#.#", "###"}, {"BBB", "B.B", "BBB"}},
      {"a block in the canvas's corner: the canvas's border is an edge", 0, {"###", "###", "###"},
       {"BBB", "BhB", "BBB"}},
  };
  for (const CalmMarksCase& test : cases) {
    SCOPED_TRACE(test.what);
    std::array<std::uint8_t, SCREEN_PIXELS> marked{};
    const auto nAt = static_cast<std::size_t>(test.nAt);
    for (std::size_t y = 0; y < test.region.size(); ++y) {
      for (std::size_t x = 0; x < test.region[y].size(); ++x) {
        marked[(y + nAt) * SCREEN_WIDTH + x + nAt] = test.region[y][x] == '#' ? 1 : 0;
      }
    }
    const std::vector<std::uint8_t> marks = CalmMarksOf(marked, PictureScaleOf(2), 1);
    ASSERT_EQ(marks.size(), static_cast<std::size_t>(SCREEN_PIXELS));
    for (std::size_t y = 0; y < test.expected.size(); ++y) {
      std::string row;
      for (std::size_t x = 0; x < test.expected[y].size(); ++x) {
        const std::uint8_t mark = marks[(y + nAt) * SCREEN_WIDTH + x + nAt];
        row += mark == MARK_BLINKING ? 'B' : mark == MARK_HATCHED ? 'h' : '.';
      }
      EXPECT_EQ(row, test.expected[y]) << "row " << y;
    }
  }
}

// A fill of the whole canvas has 2 * (160 + 168) - 4 = 652 border pixels; a
// dotted screen of 80 * 84 = 6,720 lone pixels is all edge. An AGI pixel is
// 2 * zoom * zoom screen pixels; the limit is 21,824.
TEST(CalmMarks, EdgesThatWouldFlashOverALargeAreaAreHatchedInstead) {
  std::array<std::uint8_t, SCREEN_PIXELS> whole;
  whole.fill(1);
  std::array<std::uint8_t, SCREEN_PIXELS> dotted{};
  for (int y = 0; y < SCREEN_HEIGHT; y += 2) {
    for (int x = 0; x < SCREEN_WIDTH; ++x) dotted[static_cast<std::size_t>(y * SCREEN_WIDTH + x)] = (x % 2) == 0;
  }
  const struct {
    const char* what;
    const std::array<std::uint8_t, SCREEN_PIXELS>& marked;
    int nZoom;
    int nScreens;
    bool bBlinks;
  } cases[] = {
      {"whole canvas, zoom 1", whole, 1, 1, true},                // 1,304
      {"whole canvas, zoom 4", whole, 4, 1, true},                // 20,864
      {"whole canvas, zoom 2, both screens", whole, 2, 2, true},  // 10,432
      {"whole canvas, zoom 3, both screens", whole, 3, 2, false},  // 23,472
      {"dotted, zoom 1", dotted, 1, 1, true},                     // 13,440
      {"dotted, zoom 2", dotted, 2, 1, false},                    // 53,760
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const std::vector<std::uint8_t> marks = CalmMarksOf(test.marked, PictureScaleOf(test.nZoom), test.nScreens);
    const bool bAnyBlinking = std::count(marks.begin(), marks.end(), MARK_BLINKING) > 0;
    EXPECT_EQ(bAnyBlinking, test.bBlinks);
    EXPECT_EQ(std::count(marks.begin(), marks.end(), MARK_NONE),
              std::count(test.marked.begin(), test.marked.end(), 0));
  }
}

TEST_F(PictureImageTest, PointUnderTheViewOnEitherScreen) {
  const IndexedImage both = PictureImageOf(m_pScene->screens, PictureScreenChoice::Both);
  const struct {
    int x, y;
    bool bInside;
    int pictureX, pictureY;
  } cases[] = {
      {0, 0, true, 0, 0}, {3, 1, true, 0, 0}, {4, 2, true, 1, 1}, {639, 335, true, 159, 167},
      {640, 0, true, 0, 0}, {1279, 335, true, 159, 167}, {1280, 0, false, 0, 0}, {0, 336, false, 0, 0},
  };
  for (const auto& test : cases) {
    const auto point = PicturePointOf(both, PictureScaleOf(2), test.x, test.y);
    ASSERT_EQ(point.has_value(), test.bInside) << test.x << "," << test.y;
    if (!point) continue;
    EXPECT_EQ(point->x, test.pictureX) << test.x;
    EXPECT_EQ(point->y, test.pictureY) << test.y;
  }
}

TEST(PictureScreenAtTest, TheViewsColumnTellsTheScreen) {
  const struct {
    PictureScreenChoice choice;
    int nZoom;
    int x;
    PictureScreen expected;
  } cases[] = {
      {PictureScreenChoice::Visual, 2, 0, PictureScreen::Visual},
      {PictureScreenChoice::Visual, 2, 639, PictureScreen::Visual},
      {PictureScreenChoice::Priority, 1, 0, PictureScreen::Priority},
      {PictureScreenChoice::Both, 2, 639, PictureScreen::Visual},  // the last column of the left screen
      {PictureScreenChoice::Both, 2, 640, PictureScreen::Priority},
      {PictureScreenChoice::Both, 1, 319, PictureScreen::Visual},
      {PictureScreenChoice::Both, 1, 320, PictureScreen::Priority},
      {PictureScreenChoice::Both, 3, 959, PictureScreen::Visual},
      {PictureScreenChoice::Both, 3, 960, PictureScreen::Priority},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(PictureScreenAt(test.choice, PictureScaleOf(test.nZoom), test.x), test.expected)
        << "zoom " << test.nZoom << ", column " << test.x;
  }
}

}  // namespace
