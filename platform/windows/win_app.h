#pragma once
// The application object. The layer owns main: it names the application
// after the program file, runs the one global application object's
// InitApplication, starts Qt, runs its InitInstance and ends the program when
// it returns.

#include <string>
#include <vector>

#include "platform/core/cmd_target.h"
#include "platform/core/types.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;
  const CMessageMap* GetMessageMap() const override;

  // Runs before Qt starts, with m_arguments as given; FALSE ends the program
  // there, for work that needs no window (and so no display).
  virtual BOOL InitApplication();
  virtual BOOL InitInstance();
  HICON LoadIcon(UINT nIDResource) const;
  BOOL Enable3dControlsStatic();
  // The default help handler: shows the application's help text.
  void OnHelp();

  CWnd* m_pMainWnd = nullptr;
  // The program's arguments after its name, as main received them; from
  // InitInstance on, less the options that Qt takes for itself (-platform,
  // -display and the like).
  std::vector<std::string> m_arguments;
  const char* m_pszAppName = nullptr;
};

CWinApp* AfxGetApp();
