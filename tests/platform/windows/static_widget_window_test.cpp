// Labels on a real window: a one-line label grows to show its whole text.

#include <QFontMetrics>
#include <QTest>

#include "test_dialogs.h"

namespace {

using CLabelTest = CFormTest;

// Gives one label a longer and then a shorter caption and measures the widget after each. The
// needed width is measured with the mnemonic flag, so the '&' takes no room; the short caption
// must bring back the exact starting rectangle.
TEST_F(CLabelTest, AOneLineLabelGrowsToShowItsWholeTextWhereItStands) {
  QWidget* label = ControlWidget(*m_dlg, IDC_NAME_LABEL);
  const QRect before = label->geometry();
  m_dlg->GetDlgItem(IDC_NAME_LABEL)->SetWindowText("&Name of the thing under test:");
  const int textWidth = QFontMetrics(label->font()).size(Qt::TextShowMnemonic, "&Name of the thing under test:").width();
  EXPECT_GE(label->width(), textWidth);
  EXPECT_EQ(label->pos(), before.topLeft());
  EXPECT_EQ(label->height(), before.height());
  m_dlg->GetDlgItem(IDC_NAME_LABEL)->SetWindowText("&N:");
  EXPECT_EQ(label->geometry(), before) << "never narrower than its template";
}

}  // namespace
