#pragma once
// The application object. The layer owns main: it starts Qt, names the
// application after the program file, runs the one global application
// object's InitInstance and ends the program when it returns.

#include "platform/core/cmd_target.h"
#include "platform/core/types.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
  explicit CWinApp(const char* lpszAppName = nullptr);
  ~CWinApp() override;
  const CMessageMap* GetMessageMap() const override;

  virtual BOOL InitInstance();
  HICON LoadIcon(UINT nIDResource) const;
  BOOL Enable3dControlsStatic();
  // The default help handler: shows the application's help text.
  void OnHelp();

  CWnd* m_pMainWnd = nullptr;
  const char* m_pszAppName = nullptr;
};

CWinApp* AfxGetApp();
