#include "platform/windows/win_app.h"

#include "platform/core/message_box.h"
#include "platform/core/resources.h"
#include "platform/win32/icon.h"

namespace {

CWinApp*& TheApp() {
  static CWinApp* app = nullptr;
  return app;
}

}  // namespace

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName) { TheApp() = this; }

CWinApp::~CWinApp() {
  if (TheApp() == this) TheApp() = nullptr;
}

const CMessageMap* CWinApp::GetMessageMap() const {
  static const CMessageMap map(CCmdTarget::GetMessageMap(), {});
  return &map;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() { return TRUE; }

HICON CWinApp::LoadIcon(UINT nIDResource) const { return LoadIconResource(nIDResource); }

// Windows draws every control in three dimensions already.
BOOL CWinApp::Enable3dControlsStatic() { return TRUE; }

void CWinApp::OnHelp() {
  const ApplicationResources* resources = AfxGetResources();
  if (resources == nullptr || resources->helpText == nullptr) return;
  AfxMessageBox(resources->helpText, MB_OK | MB_ICONINFORMATION);
}

CWinApp* AfxGetApp() { return TheApp(); }
