// The window tests' main: Qt's application first, then Quorvel's application
// object with its resources, as the program has them when its dialog opens.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/core/resources.h"
#include "ui/quorvel_app.h"
#include "ui/resources/application_resources.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // CTest lists the tests at build time, where there may be no display at all.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();

  QApplication qtApp(argc, argv);
  CQuorvelApp app;
  AfxSetResources(&QUORVEL_RESOURCES);
  return RUN_ALL_TESTS();
}
