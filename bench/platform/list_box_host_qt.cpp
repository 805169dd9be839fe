// The benchmark on the Qt list, headless unless a platform is given.
#include <QApplication>
#include <QWidget>

#include "list_box_host.h"
#include "platform/windows/controls.h"
#include "platform/windows/test_seams.h"

void PaintListNow(CListBox& list) {
  AfxGetWidget(&list)->repaint();
  QCoreApplication::processEvents();
}

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApp(argc, argv);
  return RunListBoxBenchmarks(argc, argv);
}
