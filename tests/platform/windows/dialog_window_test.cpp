// Dialogs on a real window: their size and their controls' places in dialog
// units, the font a template names, the owner of a dialog without a parent,
// and DoModal giving what ended the dialog.

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include "platform/core/resources.h"
#include "platform/core/styles.h"
#include "platform/windows/dialog_font.h"
#include "platform/windows/dialog_widget.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

TEST(DialogUnits, TheDialogAndItsControlsStandWhereTheirUnitsSay) {
  CFormDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_FORM));
  QWidget* window = AfxGetWidget(&dlg);
  ASSERT_NE(window, nullptr);
  const DialogBaseUnits base = DialogBaseUnitsOf(window->font());
  EXPECT_EQ(window->size(), QSize(MulDiv(211, base.baseX, 4), MulDiv(137, base.baseY, 8)));
  QWidget* apply = ControlWidget(dlg, IDC_APPLY);  // 120, 5, 50, 14
  EXPECT_EQ(apply->geometry(), QRect(MulDiv(120, base.baseX, 4), MulDiv(5, base.baseY, 8), MulDiv(50, base.baseX, 4),
                                     MulDiv(14, base.baseY, 8)));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a dialog is not resizable";
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  // The letters' average and the font height, read off the font the dialog uses.
  const QFontMetrics metrics(window->font());
  EXPECT_EQ(base.baseY, metrics.height());
  EXPECT_NEAR(base.baseX, metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") / 52.0,
              0.5);
}

// The buttons a dialog's frame offers follow its style; without a minimize box the window
// also takes the one type whose frame openbox draws with the close button alone.
TEST(DialogFrame, TheFrameOffersTheButtonsOfTheStyle) {
  struct Case {
    DWORD extraStyle;
    bool bMinimize;
  };
  const DialogTemplate* form = AfxFindDialogTemplate(IDD_FORM);
  ASSERT_NE(form, nullptr);
  for (const Case& c : {Case{0, false}, Case{WS_MINIMIZEBOX, true}}) {
    DialogTemplate dialog = *form;
    dialog.style = (dialog.style & ~WS_VISIBLE) | c.extraStyle;
    CDialogWidget window(dialog, nullptr);
    SCOPED_TRACE(c.bMinimize ? "with a minimize box" : "without one");
    EXPECT_EQ(bool(window.windowFlags() & Qt::WindowMinimizeButtonHint), c.bMinimize);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.testAttribute(Qt::WA_X11NetWmWindowTypeToolBar), !c.bMinimize);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
  }
}

TEST(DialogUnits, AMissingTypefaceBecomesTheDesktopSansAtTheSamePointSize) {
  const DialogTemplate* form = AfxFindDialogTemplate(IDD_FORM);
  const DialogTemplate* iconOnly = AfxFindDialogTemplate(IDD_ICON_ONLY);
  ASSERT_NE(form, nullptr);
  ASSERT_NE(iconOnly, nullptr);
  const QFont eight = DialogFont(*form);        // "MS Sans Serif" 8
  const QFont ten = DialogFont(*iconOnly);      // "No Such Typeface" 10, bold
  EXPECT_EQ(eight.pointSize(), 8);
  EXPECT_EQ(ten.pointSize(), 10);
  EXPECT_TRUE(ten.bold());
  EXPECT_FALSE(eight.bold());
  EXPECT_EQ(ten.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

TEST(DialogOwner, ADialogWithoutAParentIsOwnedByTheMainWindowAndStandsInIt) {
  CFormDlg main;
  ASSERT_TRUE(main.Create(IDD_FORM));
  ASSERT_NE(WaitForActiveWindow("Form Test"), nullptr);
  AfxGetApp()->m_pMainWnd = &main;
  CDialog iconOnly(IDD_ICON_ONLY);
  ASSERT_TRUE(iconOnly.Create(IDD_ICON_ONLY));
  QWidget* window = AfxGetWidget(&iconOnly);
  EXPECT_EQ(window->parentWidget(), AfxGetWidget(&main));
  EXPECT_TRUE(window->isWindow());
  const DialogBaseUnits base = DialogBaseUnitsOf(window->font());
  EXPECT_EQ(window->pos(), AfxGetWidget(&main)->geometry().topLeft() +
                               QPoint(MulDiv(10, base.baseX, 4), MulDiv(10, base.baseY, 8)));
  AfxGetApp()->m_pMainWnd = nullptr;
}

struct ModalCase {
  Qt::Key key;
  int nFocusId;
  INT_PTR nResult;
};

TEST(ModalDialog, DoModalGivesIdOkOrIdCancelAsTheDialogEnded) {
  const ModalCase cases[] = {
      {Qt::Key_Return, IDC_NAME, IDOK},
      {Qt::Key_Escape, IDC_NAME, IDCANCEL},
      {Qt::Key_Space, IDCANCEL, IDCANCEL},  // the Cancel button pressed with the space bar
      {Qt::Key_Space, IDOK, IDOK},
  };
  for (const ModalCase& test : cases) {
    CFormDlg dlg;
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
      if (WaitForActiveWindow("Form Test") == nullptr) return;
      bSeen = true;
      dlg.GetDlgItem(test.nFocusId)->SetFocus();
      QTest::keyClick(QApplication::focusWidget(), test.key);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] { dlg.EndDialog(-1); });
    watchdog.start(10000);
    EXPECT_EQ(dlg.DoModal(), test.nResult) << test.key;
    EXPECT_TRUE(bSeen);
  }
  EXPECT_EQ(CDialog(9999).DoModal(), -1) << "a template the resources lack";
}

}  // namespace
