#include "platform/windows/window_message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>

#include "platform/core/message_box.h"
#include "platform/windows/keyboard_window.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/win_app.h"

namespace {

constexpr UINT MB_ICONMASK = 0x00F0;

QWidget* ActiveWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return KeyboardWindow();
}

}  // namespace

QString ApplicationName() {
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszAppName != nullptr) {
    return QString::fromUtf8(app->m_pszAppName);
  }
  return QCoreApplication::applicationName();
}

int ShowWindowMessageBox(const std::string& text, UINT nType) {
  const QMessageBox::Icon icon =
      (nType & MB_ICONMASK) == MB_ICONINFORMATION ? QMessageBox::Information : QMessageBox::Warning;
  const QPointer<QWidget> owner = ActiveWindow();
  QMessageBox box(icon, ApplicationName(), QString::fromStdString(text), QMessageBox::Ok, owner);
  // Desktop styles put an icon on dialog buttons; a message box's OK shows its text only.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  box.exec();
  // The owner takes the keyboard back, also where no window manager hands it back.
  if (owner != nullptr && owner->isVisible()) ActivateWindow(owner);
  return IDOK;
}

void AfxInstallWindowMessageBox() { AfxSetMessageBoxPresenter(&ShowWindowMessageBox); }
