// The picture window's window-free rules: its title, status texts, the image
// of the chosen screens, the marks and outlines, and the pixel under a point.

#include <gtest/gtest.h>

#include <memory>

#include "ui/picture_image.h"
#include "ui/status_texts.h"

namespace {

TEST(PictureWindowTitle, NamesTheFileOnceOneIsOpen) {
  EXPECT_EQ(FormatPictureWindowTitle(""), "Picture");
  EXPECT_EQ(FormatPictureWindowTitle("/games/kq1/picture.001"), "Picture - picture.001");
  EXPECT_EQ(FormatPictureWindowTitle("picture.12"), "Picture - picture.12");
}

TEST(ExportImageName, OffersThePictureNameAndAddsAMissingExtension) {
  EXPECT_EQ(ExportImageNameFor("/games/kq1/picture.001"), "picture.001.png");
  EXPECT_EQ(ExportImageNameFor(""), "picture.png");
}

TEST(StatusTexts, Copies) {
  EXPECT_EQ(FormatCopiesText(0, false), "Repeat makes 0 copies");
  EXPECT_EQ(FormatCopiesText(1, false), "Repeat makes 1 copy");
  EXPECT_EQ(FormatCopiesText(10000, false), "Repeat makes 10,000 copies");
  EXPECT_EQ(FormatCopiesText(10000, true), "Repeat makes at least 10,000 copies");
}

TEST(StatusTexts, PointerAndSize) {
  EXPECT_EQ(FormatPointerText(12, 40, 15, 4), "x 12, y 40: visual 15, priority 4");
  EXPECT_EQ(FormatSizeText(1234, std::nullopt), "1,234 of 65,535 bytes");
  EXPECT_EQ(FormatSizeText(1234, 1300), "1,300 of 65,535 bytes after Repeat");
  EXPECT_EQ(FormatSizeText(1234, 70005, true), "at least 70,005 of 65,535 bytes after Repeat");
  const struct {
    std::int64_t nSize;
    std::optional<std::int64_t> nAfter;
    bool bWarning;
  } warnings[] = {{65535, std::nullopt, false}, {65536, std::nullopt, true}, {60000, 65535, false},
                  {60000, 65536, true}};
  for (const auto& test : warnings) EXPECT_EQ(IsSizeWarning(test.nSize, test.nAfter), test.bWarning) << test.nSize;
}

TEST(StatusTexts, WhyAFillChangesNothing) {
  using State = CPictureRenderer::DrawState;
  const struct {
    State state;
    int x, y;
    std::uint8_t visual, priority;
    const char* expected;
  } cases[] = {
      {{false, false, 15, 4, 0}, 5, 5, 15, 4, "The fill changes nothing: visual and priority drawing are off"},
      {{true, false, 15, 4, 0}, 5, 5, 15, 4, "The fill changes nothing: the fill colour is white"},
      {{true, true, 2, 4, 0}, 5, 5, 0, 4, "The fill changes nothing: it starts on a black pixel, not a white one"},
      {{true, false, 2, 4, 0}, 160, 5, 15, 4, "The fill changes nothing: it starts outside the picture"},
      {{false, true, 15, 4, 0}, 5, 5, 15, 4, "The fill changes nothing: the priority fill colour is red (4)"},
      {{false, true, 15, 9, 0}, 5, 5, 15, 1,
       "The fill changes nothing: it starts on a priority pixel that is blue, not red (4)"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(FormatFillNoChangeReason(test.state, test.x, test.y, test.visual, test.priority), test.expected);
  }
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
  const RepeatParameters request = {1, 0, -5, 20, 10, 200, 5};
  const ImageMarks marks = PictureMarksOf(*m_pScene, PictureScreenChoice::Both, request);
  ASSERT_EQ(marks.mask.size(), static_cast<std::size_t>(320 * SCREEN_HEIGHT));
  EXPECT_EQ(marks.mask[3 * 320 + 4], 1);
  EXPECT_EQ(marks.mask[3 * 320 + 164], 1);
  EXPECT_EQ(marks.mask[3 * 320 + 5], 0);
  ASSERT_EQ(marks.outlines.size(), 2u);
  EXPECT_EQ(marks.outlines[0].left, 0);  // kept on the canvas
  EXPECT_EQ(marks.outlines[0].right, 20);
  EXPECT_EQ(marks.outlines[0].top, 10);
  EXPECT_EQ(marks.outlines[0].bottom, 167);
  EXPECT_EQ(marks.outlines[1].left, 160);
  EXPECT_EQ(marks.outlines[1].right, 180);

  const ImageMarks noRequest = PictureMarksOf(*m_pScene, PictureScreenChoice::Visual, std::nullopt);
  EXPECT_TRUE(noRequest.outlines.empty());
  m_pScene->marked.fill(0);
  EXPECT_TRUE(PictureMarksOf(*m_pScene, PictureScreenChoice::Visual, request).mask.empty());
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

}  // namespace
