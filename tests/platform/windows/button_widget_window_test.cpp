// Push buttons on a real window: the keyboard focus shows as a dotted frame,
// reached by the program or by Tab, and goes with the focus.

#include <QApplication>
#include <QImage>
#include <QTest>

#include "test_dialogs.h"

namespace {

// The pixels of the button's text colour along a row just inside its top edge.
int TextColouredPixelsBelowTheTop(QWidget* button) {
  const QImage image = button->grab().toImage();
  const QRgb text = button->palette().color(QPalette::ButtonText).rgb();
  int nCount = 0;
  for (int y = 1; y < image.height() / 3; ++y) {
    for (int x = 0; x < image.width(); ++x) nCount += image.pixel(x, y) == text ? 1 : 0;
  }
  return nCount;
}

using CButtonTest = CFormTest;

TEST_F(CButtonTest, TheButtonWithTheKeyboardFocusShowsAFocusFrame) {
  QWidget* apply = ControlWidget(*m_dlg, IDC_APPLY);
  ASSERT_NE(apply, nullptr);
  Focus(IDC_NAME);
  const int nWithout = TextColouredPixelsBelowTheTop(apply);
  EXPECT_EQ(nWithout, 0) << "a button without the focus shows no frame";

  Focus(IDC_APPLY);
  EXPECT_GT(TextColouredPixelsBelowTheTop(apply), apply->width() / 4) << "no dotted frame along the top";

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(FocusId(), IDOK);
  EXPECT_EQ(TextColouredPixelsBelowTheTop(apply), nWithout) << "the frame stayed when the focus left";
  EXPECT_GT(TextColouredPixelsBelowTheTop(ControlWidget(*m_dlg, IDOK)), 0) << "Tab brought no frame";
}

}  // namespace
