#include "ui/quorvel_app.h"

#include "platform/core/memory_ceiling.h"
#include "platform/core/messages.h"
#include "platform/core/resources.h"
#include "ui/quorvel_dlg.h"
#include "ui/resources/application_resources.h"

const CMessageMap* CQuorvelApp::GetMessageMap() const {
  static const CMessageMap map(CWinApp::GetMessageMap(), {
                                                             OnCommand<CQuorvelApp>(ID_HELP, &CWinApp::OnHelp),
                                                         });
  return &map;
}

BOOL CQuorvelApp::InitInstance() {
  // Without a ceiling a huge repeat request wakes the system's out-of-memory
  // killer before any allocation fails, and the program dies without a word.
  LimitMemoryToAvailable(m_pszAppName);
  // The dialog loads its icon while it is constructed, so the resources come first.
  AfxSetResources(&QUORVEL_RESOURCES);
  Enable3dControlsStatic();

  CQuorvelDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;  // the dialog dies with this function

  // FALSE: the program ends here instead of running a message loop of its own.
  return FALSE;
}
