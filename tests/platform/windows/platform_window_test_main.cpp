// The window tests' main: Qt on the offscreen platform, the test application
// object and the test resources.

#include <gtest/gtest.h>

#include <QApplication>

#include "test_dialogs.h"

int main(int argc, char** argv) {
  // Listing the tests (CTest does it without the test's environment) needs no screen either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication qtApp(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  CTestApp app;
  InstallTestResources();
  return RUN_ALL_TESTS();
}
