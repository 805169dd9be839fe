// The real message box: the system's, over the active window, with the
// program's name as its title and the exclamation icon unless the box informs.

#include "platform/core/message_box.h"
#include "platform/win32/native.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/win_app.h"

namespace {

constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;

int ShowWindowMessageBox(const std::string& text, UINT nType) {
  const UINT icon = (nType & MB_ICONMASK) == MB_ICONINFORMATION ? MB_ICONINFORMATION : MB_ICONEXCLAMATION;
  CWinApp* app = AfxGetApp();
  const std::string title = app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "";
  native::Window active = native::GetFocus() == nullptr ? nullptr : native::RootOf(native::GetFocus());
  native::ShowMessageBox(active, text, title, MB_OK | icon);
  return IDOK;
}

}  // namespace

void AfxInstallWindowMessageBox() { AfxSetMessageBoxPresenter(&ShowWindowMessageBox); }
