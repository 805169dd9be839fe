// The real message box behind AfxMessageBox, found while it is up.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>

#include "platform/core/message_box.h"
#include "platform/windows/test_seams.h"
#include "test_dialogs.h"

namespace {

// A style that puts icons on dialog buttons, as desktop themes do, in place of
// the application's style while it lives.
class CButtonIconStyleScope {
public:
  CButtonIconStyleScope() : m_previousStyle(QApplication::style()->name()) {
    QApplication::setStyle(new CButtonIconStyle);
  }
  ~CButtonIconStyleScope() { QApplication::setStyle(m_previousStyle); }

private:
  class CButtonIconStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
      if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
      return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
  };
  QString m_previousStyle;
};

// The real box, found while it is up, checked and closed with its OK button;
// then its owner has the keyboard again.
TEST(WindowMessageBox, IsModalOverTheActiveWindowWithTheExclamationIconAndOneOkButton) {
  const CButtonIconStyleScope buttonIcons;
  const MessageBoxPresenter previous = AfxSetMessageBoxPresenter(nullptr);
  AfxInstallWindowMessageBox();
  CFormDlg owner;
  ASSERT_TRUE(owner.Create(IDD_FORM));
  QWidget* ownerWindow = WaitForActiveWindow("Form Test");
  ASSERT_NE(ownerWindow, nullptr);

  struct Seen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int nButtons = 0;
    QString buttonText;
    bool bButtonHasIcon = true;
    QWidget* parent = nullptr;
    bool modal = false;
  } seen;
  QTimer::singleShot(0, [&] {
    QMessageBox* box = nullptr;
    if (!QTest::qWaitFor([&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr; })) {
      return;
    }
    seen = {box->windowTitle(), box->text(), box->icon(), static_cast<int>(box->buttons().size()),
            box->buttons().isEmpty() ? QString() : box->buttons().first()->text(),
            box->buttons().isEmpty() || !box->buttons().first()->icon().isNull(), box->parentWidget(),
            box->isModal()};
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  EXPECT_EQ(AfxMessageBox("Unable to open file for writing"), IDOK);
  EXPECT_EQ(seen.title, QApplication::applicationName());
  EXPECT_EQ(seen.text, "Unable to open file for writing");
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.nButtons, 1);
  EXPECT_EQ(seen.buttonText, "OK");
  EXPECT_FALSE(seen.bButtonHasIcon) << "the OK button shows only its text";
  EXPECT_EQ(seen.parent, ownerWindow);
  EXPECT_TRUE(seen.modal);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == ownerWindow; }))
      << "the owner did not get the keyboard back";
  AfxSetMessageBoxPresenter(previous);
}

}  // namespace
