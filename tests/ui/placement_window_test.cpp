// The two windows on the screen this run has (the tests run once on each of
// several screens): wholly on it at start where the placement rule puts
// them, side by side or one above the other, and the picture window kept on
// it through the zooms and both screens, or the change refused with a word in
// the status bar.

#include <QGuiApplication>
#include <algorithm>
#include <QScreen>
#include <QTest>

#include "platform/core/messages.h"
#include "platform/windows/status_part_widget.h"
#include "ui/picture_frame.h"
#include "ui/resources/resource_ids.h"
#include "ui/status_texts.h"
#include "ui/window_pair_placement.h"
#include "window_test_support.h"

namespace {

PlacementRect RectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

class CPlacementTest : public CMainDialogTest {
protected:
  CPictureFrame& Frame() { return m_pDlg->GetPictureFrame(); }
  QWidget* FrameWidget() { return AfxGetWidget(&Frame()); }
  PlacementRect WorkArea() const { return RectOf(m_window->screen()->availableGeometry()); }
  PlacementRect DialogRect() const { return RectOf(m_window->frameGeometry()); }
  PlacementRect PictureRect() { return RectOf(FrameWidget()->frameGeometry()); }
  PictureFrameSizeOf FrameSizeOf() {
    return [this](PlacementSize view) {
      const CSize size = Frame().CalcWindowSize({view.width, view.height});
      return PlacementSize{size.cx, size.cy};
    };
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(FrameWidget(), key, modifiers);
    QTest::qWait(0);  // the layout follows the new view
  }
  std::string Note() { return Frame().GetStatusText(STATUS_NOTE); }
};

// Where the rule puts the pair on each screen: side by side, at zoom 2 where
// 522 + 8 + 640 pixels fit across, else at zoom 1; on a screen too narrow
// even for that, the picture window below the dialog.
TEST_F(CPlacementTest, AtStartBothWindowsLieWhollyOnTheScreenWhereTheRulePutsThem) {
  const struct {
    int nWidth;
    int nZoom;
    bool bStacked;
  } cases[] = {{800, 1, true}, {1024, 1, false}, {1280, 2, false}, {1366, 2, false}, {1920, 2, false}};
  const PlacementRect workArea = WorkArea();
  const auto found = std::find_if(std::begin(cases), std::end(cases),
                                  [&](const auto& c) { return c.nWidth == workArea.width; });
  ASSERT_NE(found, std::end(cases)) << "no case for a screen " << workArea.width << " wide";
  SCOPED_TRACE(std::to_string(workArea.width) + "x" + std::to_string(workArea.height));
  const auto placedByTheRule = [&] {
    const PlacementRect dialog = DialogRect();
    const WindowPairPlacement expected = PlaceWindowPair(workArea, {dialog.width, dialog.height},
                                                         PictureScreenChoice::Visual, DEFAULT_PICTURE_ZOOM,
                                                         FrameSizeOf());
    return expected.nZoom == Frame().GetZoom() && expected.dialog == dialog && expected.picture == PictureRect();
  };
  // The frames round the windows come once they are shown, and the pair is placed anew.
  EXPECT_TRUE(QTest::qWaitFor(placedByTheRule, 3000));
  const PlacementRect dialog = DialogRect();
  const PlacementRect picture = PictureRect();
  EXPECT_TRUE(LiesWithin(dialog, workArea));
  EXPECT_TRUE(LiesWithin(picture, workArea));
  EXPECT_FALSE(Overlap(dialog, picture));
  EXPECT_EQ(Frame().GetZoom(), found->nZoom);
  if (found->bStacked) {
    EXPECT_EQ(picture.left, dialog.left);
    EXPECT_EQ(picture.top, dialog.top + dialog.height + PLACE_BESIDE_GAP);
  } else {
    EXPECT_EQ(picture.left, dialog.left + dialog.width + PLACE_BESIDE_GAP);
    EXPECT_EQ(picture.top, dialog.top);
  }
}

// Every zoom and both screens, as the keys ask for them: the zoom each step
// leaves on each screen, where the view at zoom z is 320 * z wide, twice that
// for both screens, and 168 * z high, with the bars and the window's frame
// round it.
struct ScreenCase {
  int nWidth;
  int nStartZoom;
  int zooms[7];  // after ^+, ^+, ^+, B, V, ^-, B
};

TEST_F(CPlacementTest, ZoomsAndBothScreensKeepThePictureWindowOnTheScreenOrSayWhyNot) {
  const ScreenCase cases[] = {
      {1920, 2, {3, 4, 4, 2, 2, 1, 1}},  // both screens at zoom 3: 1920 wide, and the frame round them
      {1366, 2, {3, 4, 4, 2, 2, 1, 1}},
      {1280, 2, {3, 3, 3, 1, 1, 1, 1}},  // zoom 4 and both at zoom 2: 1280 wide, and the frame round them
      {1024, 1, {2, 3, 3, 1, 1, 1, 1}},
      {800, 1, {2, 2, 2, 1, 1, 1, 1}},   // zoom 3 and both at zoom 2: 960 and 1280 wide
  };
  const PlacementRect workArea = WorkArea();
  const auto found = std::find_if(std::begin(cases), std::end(cases),
                                  [&](const ScreenCase& c) { return c.nWidth == workArea.width; });
  ASSERT_NE(found, std::end(cases)) << "no case for a screen " << workArea.width << " wide";
  SCOPED_TRACE(std::to_string(workArea.width) + "x" + std::to_string(workArea.height));
  m_pDlg->OpenPicture(WritePicture("picture.001", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF}).string());
  ASSERT_EQ(Frame().GetZoom(), found->nStartZoom);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } steps[] = {{Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_Plus, Qt::ControlModifier},
               {Qt::Key_Plus, Qt::ControlModifier}, {Qt::Key_B, Qt::NoModifier},
               {Qt::Key_V, Qt::NoModifier},         {Qt::Key_Minus, Qt::ControlModifier},
               {Qt::Key_B, Qt::NoModifier}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const int nZoomBefore = Frame().GetZoom();
    Press(steps[i].key, steps[i].modifiers);
    SCOPED_TRACE(testing::Message() << "step " << i);
    EXPECT_EQ(Frame().GetZoom(), found->zooms[i]);
    EXPECT_TRUE(LiesWithin(PictureRect(), workArea));
    const PlacementSize view = PictureViewSizeOf(Frame().GetZoom(), Frame().GetScreenChoice());
    EXPECT_EQ(AfxGetWidget(&Frame().GetView())->size(), QSize(view.width, view.height));
    const bool bZoomIn = steps[i].key == Qt::Key_Plus;
    if (bZoomIn && nZoomBefore < MAX_PICTURE_ZOOM && Frame().GetZoom() == nZoomBefore) {
      EXPECT_EQ(Note(), FormatZoomRefusedText(nZoomBefore + 1, nZoomBefore));
    } else if (steps[i].key == Qt::Key_B && Frame().GetZoom() < nZoomBefore) {
      EXPECT_EQ(Note(), FormatZoomLoweredText(nZoomBefore, Frame().GetZoom()));
    } else {
      EXPECT_EQ(Note(), "");
    }
  }
}

// The picture window's height never changes by itself: a status text too
// long for its part (a long export path, at every zoom) is cut and shown
// whole as a tooltip, and the pointer moving over the picture, with its
// position text, leaves the window's place and size as they were.
TEST_F(CPlacementTest, LongStatusTextsAndThePointerLeaveTheWindowAsItWas) {
  const PlacementRect workArea = WorkArea();
  SCOPED_TRACE(std::to_string(workArea.width) + "x" + std::to_string(workArea.height));
  m_pDlg->OpenPicture(WritePicture("picture.001", {0xF0, 0x04, 0xF8, 0x0A, 0x14, 0xFF}).string());
  const auto chosen = m_folder / (std::string(200, 'x') + ".png");
  m_chooserAnswer = chosen.string();
  QWidget* view = AfxGetWidget(&Frame().GetView());
  for (int nZoom = 1;; ++nZoom) {
    SCOPED_TRACE(nZoom);
    QTest::qWait(0);
    const PlacementRect before = PictureRect();
    const int nZoomBefore = Frame().GetZoom();
    Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_EXPORT_IMAGE, 0));
    ASSERT_EQ(Note(), "The image was saved as " + chosen.string() + ".");
    for (const QPoint point : {QPoint(1, 1), QPoint(view->width() / 2, view->height() / 2), QPoint(3, 3)}) {
      QTest::mouseMove(view, point);
    }
    QTest::qWait(50);
    EXPECT_NE(Frame().GetStatusText(STATUS_POINTER), "") << "the pointer was over no pixel";
    EXPECT_EQ(PictureRect(), before);
    EXPECT_EQ(Frame().GetZoom(), nZoomBefore);
    EXPECT_TRUE(LiesWithin(PictureRect(), workArea));
    const auto parts = FrameWidget()->findChildren<CStatusPartWidget*>();
    const auto note = std::find_if(parts.begin(), parts.end(), [&](CStatusPartWidget* part) {
      return part->Text().toStdString() == Note();
    });
    ASSERT_NE(note, parts.end());
    EXPECT_EQ((*note)->toolTip().toStdString(), Note());
    EXPECT_EQ((*note)->geometry().top(), parts.front()->geometry().top()) << "the parts stand in one row";
    const int nZoomNow = Frame().GetZoom();
    Press(Qt::Key_Plus, Qt::ControlModifier);
    if (Frame().GetZoom() == nZoomNow) break;
  }
}

}  // namespace
