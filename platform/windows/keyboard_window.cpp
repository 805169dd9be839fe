#include "platform/windows/keyboard_window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget>& AskedForKeyboard() {
  static QPointer<QWidget> window;
  return window;
}

}  // namespace

void ActivateWindow(QWidget* window) {
  if (window == nullptr) return;
  AskedForKeyboard() = window;
  window->activateWindow();
}

QWidget* KeyboardWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  QWidget* asked = AskedForKeyboard().data();
  return asked != nullptr && asked->isVisible() ? asked : nullptr;
}
