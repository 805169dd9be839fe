#pragma once
// The application object: it reads the command line, hands Quorvel's
// resources to the window layer, runs the main dialog as the main window with
// whatever the command line asked it to open, and ends the program when the
// dialog closes. F1 reaches the layer's default help.

#include <string>

#include "platform/windows/win_app.h"
#include "ui/start_arguments.h"

class CQuorvelApp : public CWinApp {
public:
  CQuorvelApp() = default;
  ~CQuorvelApp() override = default;
  const CMessageMap* GetMessageMap() const override;

  // --help and --version are printed here, without a window.
  BOOL InitApplication() override;
  BOOL InitInstance() override;

private:
  // The command line: what to open at start; a command line that cannot be
  // carried out leaves its box's text in failure, and its line on standard error.
  void ReadStartArguments(StartPlan& plan, std::string& failure) const;
};
