// Icons on a real window: loading both images of a resource, WM_SETICON,
// painting through the paint context and an icon static.

#include <QApplication>
#include <QImage>
#include <QTest>

#include "platform/core/messages.h"
#include "platform/windows/icon.h"
#include "platform/windows/paint.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

using CIconTest = CFormTest;

TEST_F(CIconTest, LoadIconBuildsBothImagesOnceAndWmSetIconShowsIt) {
  HICON icon = AfxGetApp()->LoadIcon(IDR_TEST_ICON);
  ASSERT_NE(icon, nullptr);
  // A second load gives the same handle, so callers share one icon and can compare handles.
  EXPECT_EQ(AfxGetApp()->LoadIcon(IDR_TEST_ICON), icon);
  EXPECT_EQ(AfxGetApp()->LoadIcon(12345), nullptr);
  const QList<QSize> sizes = icon->icon.availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  // Pixels read as alpha, red, green, blue: the small image is opaque blue here and the big one
  // opaque red, which tells which of the two Qt chose.
  EXPECT_EQ(icon->icon.pixmap(QSize(16, 16)).toImage().pixel(3, 3), 0xFF0000FFu);
  const QImage big = icon->icon.pixmap(QSize(32, 32)).toImage();
  EXPECT_EQ(big.pixel(5, 5), 0xFFFF0000u);
  EXPECT_EQ(qAlpha(big.pixel(5, 0)), 0) << "'.' is transparent";

  EXPECT_TRUE(m_window->windowIcon().isNull());
  // WM_SETICON returns the icon it replaces. Big and small are kept apart, so each first call
  // gives 0, and only the second ICON_BIG returns the handle.
  EXPECT_EQ(m_dlg->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), 0);
  EXPECT_EQ(m_dlg->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon)), 0);
  EXPECT_FALSE(m_window->windowIcon().isNull());
  EXPECT_EQ(m_dlg->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), reinterpret_cast<LRESULT>(icon));
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
  EXPECT_FALSE(m_dlg->IsIconic());
  EXPECT_TRUE(AfxGetApp()->Enable3dControlsStatic());
}

TEST_F(CIconTest, APaintHandlerErasesAndDrawsTheIconThroughThePaintContext) {
  HICON icon = AfxGetApp()->LoadIcon(IDR_TEST_ICON);
  // The 34 pixels from the right edge leave room for the 32 pixel icon and a margin of 2.
  BOOL bDrawn = FALSE;
  // At the right edge below the icon static, where no control stands.
  const QPoint at(m_window->width() - 34, m_window->height() / 2);
  // Runs inside grab below, which paints the window before it returns, so the locals it refers to
  // are still alive.
  m_dlg->m_onPaint = [&](CFormDlg& dlg) {
    CPaintDC dc(&dlg);
    // The background is erased before the icon is drawn; the other way round, the erasing would
    // wipe the icon out.
    dlg.SendMessage(WM_ICONERASEBKGND, dc.GetSafeHdc(), 0);
    bDrawn = dc.DrawIcon(at.x(), at.y(), icon);
  };
  const QImage painted = m_window->grab().toImage();
  EXPECT_TRUE(bDrawn);
  EXPECT_EQ(painted.pixel(at + QPoint(5, 5)), 0xFFFF0000u);
  EXPECT_EQ(painted.pixel(at + QPoint(5, 0)), painted.pixel(2, 2)) << "the icon's transparent row shows the background";
  EXPECT_GT(m_dlg->m_nPaints, 0);

  // The handler refers to locals of this test, so it is removed before a later paint could call
  // it.
  m_dlg->m_onPaint = nullptr;
  CPaintDC outside(m_dlg.get());  // outside a paint event there is nothing to paint on
  EXPECT_FALSE(outside.DrawIcon(0, 0, icon));
}

TEST_F(CIconTest, AnIconStaticShowsItsIconAtTheSystemSize) {
  QWidget* iconStatic = ControlWidget(*m_dlg, IDC_ICON);
  ASSERT_NE(iconStatic, nullptr);
  EXPECT_EQ(iconStatic->size(), QSize(32, 32));
  // Reads a pixel inside the red area of the 32 x 32 image, so the static shows the big image and
  // not the blue small one.
  EXPECT_EQ(iconStatic->grab().toImage().pixel(10, 10), 0xFFFF0000u);
}

}  // namespace
