// The program's entry: the one application object's InitApplication, then
// Qt, then its InitInstance; the program ends when that returns.

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/windows/dispatch.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/win_app.h"

namespace {

// The application's name is the program file's name without its extension.
std::string ProgramName(const char* argv0) {
  return QFileInfo(QString::fromLocal8Bit(argv0 == nullptr ? "" : argv0)).completeBaseName().toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    std::fprintf(stderr, "%s: the program has no application object\n", argc > 0 ? argv[0] : "");
    return 1;
  }
  static const std::string programName = ProgramName(argc > 0 ? argv[0] : nullptr);
  if (app->m_pszAppName == nullptr) app->m_pszAppName = programName.c_str();
  if (argc > 1) app->m_arguments.assign(argv + 1, argv + argc);
  // Before Qt, which needs a display: work without a window, such as printing the help, may end the program here.
  if (!app->InitApplication()) return 0;

  // Qt takes its own options out of argc and argv.
  QApplication qtApp(argc, argv);
  // Dialogs run loops of their own; closing one must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);
  app->m_arguments.assign(argv + std::min(argc, 1), argv + argc);
  QApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));
  AfxInstallWindowMessageBox();

  const LRESULT bRun = RunReportingFailures([app] { return static_cast<LRESULT>(app->InitInstance()); });
  if (bRun && app->m_pMainWnd != nullptr) {
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::exec();
  }
  return 0;
}
