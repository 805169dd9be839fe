// How the picture window marks: a large marked region keeps its inside
// steady and blinks along its edge only, and after Repeat the copies just
// made are marked and counted until a field or the selection changes, when
// the preview of a further request comes back.

#include <QImage>
#include <QTest>

#include "platform/core/messages.h"
#include "ui/picture_frame.h"
#include "ui/resources/resource_ids.h"
#include "window_test_support.h"

namespace {

// Blue, a line along y 5, red, a fill of everything below the line, the end.
const PictureBytes LINE_AND_FILL = {0xF0, 0x01, 0xF6, 0x00, 0x05, 0x9F, 0x05, 0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF};
constexpr int LINE = 1, FILL = 3;

class CMarksTest : public CMainDialogTest {
protected:
  CPictureFrame& Frame() { return m_pDlg->GetPictureFrame(); }
  QWidget* ViewWidget() { return AfxGetWidget(&Frame().GetView()); }
  std::filesystem::path Open(const PictureBytes& bytes = LINE_AND_FILL) {
    const auto path = WritePicture("picture.010", bytes);
    m_pDlg->OpenPicture(path.string());
    return path;
  }
  QImage Grab(bool bMarksShown) {
    Frame().GetView().ShowMarks(bMarksShown);
    return ViewWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  std::string StatusText(int nPart) { return Frame().GetStatusText(nPart); }
};

// Each blink phase against the other: only the fill's edge may differ, and
// what differs is a thin line, not an area.
TEST_F(CMarksTest, ALargeFillBlinksOnlyAlongItsEdge) {
  Open();
  SelectLineByKeys(FILL);
  const QImage shown = Grab(true);
  const QImage hidden = Grab(false);
  ASSERT_EQ(shown.size(), hidden.size());
  int nDiffering = 0;
  int nMarked = 0;
  const ImageMarks& marks = Frame().GetView().GetMarks();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const std::uint8_t mark = marks.mask[static_cast<std::size_t>((y / 2) * SCREEN_WIDTH + x / 4)];
      nMarked += mark != MARK_NONE;
      if (shown.pixel(x, y) == hidden.pixel(x, y)) continue;
      ++nDiffering;
      ASSERT_EQ(mark, MARK_BLINKING) << x << "," << y;
    }
  }
  // The fill covers the 160 x 162 pixels below the line; its border is 2 * (160 + 162) - 4 of them.
  EXPECT_EQ(nMarked / 8, 160 * 162);
  EXPECT_GT(nDiffering, 0);
  EXPECT_LE(nDiffering, (2 * (160 + 162) - 4) * 8);
  EXPECT_LE(nDiffering, SAFE_FLASH_AREA);
  // Inside, a hatching in the inverse colour marks the fill in both phases.
  const QRgb red = 0xFF000000u | AGI_PALETTE[4];
  const QRgb notRed = 0xFF000000u | InvertedColour(AGI_PALETTE[4]);
  EXPECT_EQ(hidden.pixel(100, 100), notRed);  // 100 + 100 is on the hatching
  EXPECT_EQ(hidden.pixel(101, 100), red);
  EXPECT_EQ(shown.pixel(100, 100), notRed);
}

TEST_F(CMarksTest, AfterRepeatTheCopiesJustMadeAreMarkedAndThePreviewWaitsForAChange) {
  const auto path = Open();
  SelectLineByKeys(LINE);
  SetFields({"0", "10", "0", "159", "0", "167", "3"});
  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat makes 3 copies");
  ClickButton(IDC_REPEAT);
  ASSERT_EQ(ReadPicture(path).size(), LINE_AND_FILL.size() + 3 * 5);

  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat made 3 copies");
  EXPECT_EQ(m_pDlg->GetDocument().GetPreview(), nullptr);
  EXPECT_TRUE(Frame().GetView().GetMarks().outlines.empty());
  // The line and its copies along y 5, 15, 25 and 35 are marked; the copies are lines of the list.
  const ImageMarks& marks = Frame().GetView().GetMarks();
  for (const int y : {5, 15, 25, 35}) EXPECT_NE(marks.mask[static_cast<std::size_t>(y * SCREEN_WIDTH + 80)], 0) << y;
  EXPECT_EQ(marks.mask[45 * SCREEN_WIDTH + 80], 0);
  EXPECT_EQ(Frame().GetScene().visualOwners[25 * SCREEN_WIDTH + 80], LINE + 2);

  // A change of a field brings the preview of the next request back.
  SetText(IDC_MAX_REPETITIONS, "2");
  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat makes 2 copies");
  EXPECT_EQ(Frame().GetView().GetMarks().outlines.size(), 1u);
  ClickButton(IDC_REPEAT);
  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat made 2 copies");
  // So does a change of the selection, and the copies made are no longer
  // marked: the preview marks y 15 and 25, the first request's copy at y 35 stays unmarked.
  SelectLineByKeys(LINE + 1);
  SelectLineByKeys(LINE);
  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat makes 2 copies");
  EXPECT_NE(Frame().GetView().GetMarks().mask[25 * SCREEN_WIDTH + 80], 0);
  EXPECT_EQ(Frame().GetView().GetMarks().mask[35 * SCREEN_WIDTH + 80], 0);
}

TEST_F(CMarksTest, UndoEndsTheMarksOfTheCopiesAndRedoBringsThemBack) {
  Open();
  SelectLineByKeys(LINE);
  SetFields({"0", "10", "0", "159", "0", "167", "3"});
  ClickButton(IDC_REPEAT);
  QWidget* list = FocusControl(IDC_COMMAND_LIST);
  QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat makes 3 copies");
  QTest::keyClick(list, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(StatusText(STATUS_COPIES), "Repeat made 3 copies");
  EXPECT_NE(Frame().GetView().GetMarks().mask[25 * SCREEN_WIDTH + 80], 0);
}

}  // namespace
