// The image view in a frame window: its pixels at a scale, the marks shown
// and hidden, a notice in the image's place, and mouse messages in client
// coordinates; and in a dialog.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/core/messages.h"
#include "platform/windows/frame_wnd.h"
#include "platform/windows/image_view.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

// Drives an image view on a real Qt widget and reads back what it paints: the image enlarged by a
// horizontal and a vertical scale, marks laid over it, or a notice in its place. The view here
// adds two mouse handlers to the message map, so mouse events sent to the widget end as records in
// a vector the tests can search. The fixture creates the frame first because the view is created
// in it. The last test creates the view in a dialog instead, on the spot of an existing control.
class CTestView : public CImageView {
public:
  const CMessageMap* GetMessageMap() const override {
    // A static local, so the pointer returned stays valid and all views of this class share one
    // map. Passing the base map in keeps CImageView's own handlers reachable for messages not
    // listed here.
    static const CMessageMap map(CImageView::GetMessageMap(),
                                 {
                                     OnMessage<CTestView>(WM_MOUSEMOVE, &CTestView::OnMouseMove),
                                     OnMessage<CTestView>(WM_LBUTTONDOWN, &CTestView::OnLButtonDown),
                                 });
    return &map;
  }
  struct Mouse {
    UINT message;
    int x, y;
  };
  std::vector<Mouse> m_mouse;

private:
  void OnMouseMove(UINT, CPoint point) { m_mouse.push_back({WM_MOUSEMOVE, point.x, point.y}); }
  void OnLButtonDown(UINT, CPoint point) { m_mouse.push_back({WM_LBUTTONDOWN, point.x, point.y}); }
};

class CImageViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_frame.Create("Frame"));
    ASSERT_TRUE(m_view.Create(m_frame));
  }

  // Declared before the view, so the view is destroyed first, while its frame still exists.
  CFrameWnd m_frame;
  CTestView m_view;
};

TEST_F(CImageViewTest, ViewPaintsTheImageEnlargedAndSendsMouseMessagesInClientCoordinates) {
  const std::uint32_t palette[] = {0x000000, 0xFF0000};
  m_view.SetScale({3, 2});
  // Two pixels wide, one high, one palette index per pixel: black, then red. At scale 3 by 2 that
  // makes 6 by 2 screen pixels, with columns 0 to 2 black and 3 to 5 red, so x = 2 and x = 3 below
  // sit on either side of the border.
  m_view.SetImage({2, 1, {0, 1}}, palette);
  QWidget* view = AfxGetWidget(&m_view);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->size(), QSize(6, 2));
  const QImage image = view->grab().toImage();
  EXPECT_EQ(image.pixel(2, 1), 0xFF000000u);
  EXPECT_EQ(image.pixel(3, 0), 0xFFFF0000u);
  ImageMarks marks;
  // One entry per image pixel: the second is marked, so screen column 5 turns from red to cyan.
  marks.mask = {0, 1};
  m_view.SetMarks(marks);
  EXPECT_EQ(view->grab().toImage().pixel(5, 1), 0xFF00FFFFu);
  m_view.ShowMarks(false);
  EXPECT_EQ(view->grab().toImage().pixel(5, 1), 0xFFFF0000u);

  // The point lies in the enlarged second image pixel (4 / 3 = 1), yet the handler must receive 4,
  // 1: the scale is not divided out of mouse coordinates.
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(4, 1));
  QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, QPoint(1, 1));  // only the left button
  ASSERT_FALSE(m_view.m_mouse.empty());
  // Searched for rather than taken from the front, since mouse moves are recorded in the same
  // vector.
  const auto press = std::find_if(m_view.m_mouse.begin(), m_view.m_mouse.end(),
                                  [](const CTestView::Mouse& m) { return m.message == WM_LBUTTONDOWN; });
  ASSERT_NE(press, m_view.m_mouse.end());
  EXPECT_EQ(press->x, 4);
  EXPECT_EQ(press->y, 1);
  EXPECT_EQ(std::count_if(m_view.m_mouse.begin(), m_view.m_mouse.end(),
                          [](const CTestView::Mouse& m) { return m.message == WM_LBUTTONDOWN; }),
            1);
}

// The notice takes the image's place and size, on the window's background;
// without it the image shows again.
TEST_F(CImageViewTest, ANoticeShowsInPlaceOfTheImageAtItsSize) {
  const std::uint32_t palette[] = {0xFFFFFF};
  m_view.SetScale({2, 1});
  m_view.SetImage({160, 100, std::vector<std::uint8_t>(160 * 100, 0)}, palette);
  QWidget* view = AfxGetWidget(&m_view);
  ASSERT_NE(view, nullptr);
  m_view.SetNotice("No picture is open.");
  EXPECT_EQ(view->size(), QSize(320, 100));
  const QImage notice = view->grab().toImage();
  const QRgb background = view->palette().window().color().rgb();
  EXPECT_EQ(notice.pixel(1, 1), background);
  // Glyph shapes depend on the font, so the test counts pixels that differ from the background
  // instead of comparing a picture.
  int nTextPixels = 0;
  for (int y = 0; y < notice.height(); ++y) {
    for (int x = 0; x < notice.width(); ++x) nTextPixels += notice.pixel(x, y) != background;
  }
  EXPECT_GT(nTextPixels, 0) << "no text was painted";
  m_view.SetNotice("");
  // SetImage was not called again, so the view must have kept the image while the notice was up.
  EXPECT_EQ(view->grab().toImage().pixel(1, 1), 0xFFFFFFFFu);
}

// Inside a dialog the view stands where the control it replaces stood.
TEST(CImageViewInDialogTest, ViewTakesThePlaceOfADialogControlAndPaintsTheImage) {
  CFormDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_FORM));
  QWidget* place = ControlWidget(dlg, IDC_ICON);
  ASSERT_NE(place, nullptr);
  // Read before the view is created, to compare with the view's own position afterwards.
  const QPoint corner = place->pos();
  CImageView view;
  ASSERT_TRUE(view.Create(dlg, IDC_ICON));
  EXPECT_FALSE(view.Create(dlg, IDC_ICON)) << "the view exists already";
  CImageView other;
  EXPECT_FALSE(other.Create(dlg, 9999)) << "no such control";
  const std::uint32_t palette[] = {0x000000, 0x00FF00};
  view.SetScale({2, 1});
  // A checkerboard: row 0 is black, green and row 1 is green, black. Doubled in width only, screen
  // pixel (3, 0) comes from image pixel (1, 0) and (1, 1) from (0, 1), both green.
  view.SetImage({2, 2, {0, 1, 1, 0}}, palette);
  QWidget* widget = AfxGetWidget(&view);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->parentWidget(), AfxGetWidget(&dlg));
  EXPECT_EQ(widget->pos(), corner);
  EXPECT_EQ(widget->size(), QSize(4, 2));
  EXPECT_TRUE(place->isHidden());
  EXPECT_TRUE(widget->isVisible());
  const QImage image = widget->grab().toImage();
  EXPECT_EQ(image.pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(image.pixel(3, 0), 0xFF00FF00u);
  EXPECT_EQ(image.pixel(1, 1), 0xFF00FF00u);
  dlg.DestroyWindow();
  EXPECT_FALSE(view.IsAttached()) << "the view goes with the dialog's window";
}

}  // namespace
