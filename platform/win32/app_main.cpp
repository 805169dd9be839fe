// The program's entry: the one application object's InitApplication, then its
// InitInstance; the program ends when that returns, or when its main window
// goes.

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/accelerators.h"
#include "platform/win32/dispatch.h"
#include "platform/win32/native.h"
#include "platform/win32/wnd_peer.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/win_app.h"
#include "system/program_arguments.h"

namespace {

// The application's name is the program file's name without its extension.
std::string ProgramName(const char* argv0) {
  return argv0 == nullptr ? std::string() : std::filesystem::path(argv0).stem().string();
}

unsigned FindLayerAccelerator(native::Window topLevel, unsigned key, unsigned modifiers, bool bEditHasFocus) {
  CWndPeer* peer = CWndPeer::OfWindow(topLevel);
  if (peer == nullptr) return 0;
  return FindAcceleratorCommand(peer->Target()->GetAccelerators(), static_cast<WORD>(key), static_cast<BYTE>(modifiers),
                                bEditHasFocus);
}

}  // namespace

int main(int argc, char** argv) {
  native::RunConsoleSetup();
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    std::fprintf(stderr, "%s: the program has no application object\n", argc > 0 ? argv[0] : "");
    return 1;
  }
  static const std::string programName = ProgramName(argc > 0 ? argv[0] : nullptr);
  if (app->m_pszAppName == nullptr) app->m_pszAppName = programName.c_str();
  app->m_arguments = ProgramArguments(argc, argv);
  if (!app->InitApplication()) {
    std::fflush(stdout);
    return 0;
  }
  AfxInstallWindowMessageBox();
  native::SetAcceleratorLookup(&FindLayerAccelerator);
  const LRESULT bRun = RunReportingFailures([app] { return static_cast<LRESULT>(app->InitInstance()); });
  while (bRun && app->m_pMainWnd != nullptr && app->m_pMainWnd->IsAttached()) {
    if (!native::PumpOneMessage()) break;
  }
  return 0;
}
