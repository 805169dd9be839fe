// The program's entry: Qt first, then the one application object's
// InitInstance; the program ends when it returns.

#include <QApplication>
#include <QFileInfo>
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
  QApplication qtApp(argc, argv);
  // Dialogs run loops of their own; closing one must not end the program.
  QApplication::setQuitOnLastWindowClosed(false);

  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    std::fprintf(stderr, "%s: the program has no application object\n", argc > 0 ? argv[0] : "");
    return 1;
  }
  static const std::string programName = ProgramName(argc > 0 ? argv[0] : nullptr);
  if (app->m_pszAppName == nullptr) app->m_pszAppName = programName.c_str();
  QApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));
  AfxInstallWindowMessageBox();

  const LRESULT bRun = RunReportingFailures([app] { return static_cast<LRESULT>(app->InitInstance()); });
  if (bRun && app->m_pMainWnd != nullptr) {
    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::exec();
  }
  return 0;
}
