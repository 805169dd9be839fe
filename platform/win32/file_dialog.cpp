#include "platform/windows/file_dialog.h"

#include <filesystem>
#include <utility>

#include "platform/core/default_extension.h"
#include "platform/core/file_filter.h"
#include "platform/win32/native.h"
#include "platform/win32/wnd_peer.h"
#include "platform/windows/test_seams.h"
#include "platform/windows/win_app.h"
#include "system/path_text.h"

namespace {

FileDialogAnswer& InstalledAnswer() {
  static FileDialogAnswer answer;
  return answer;
}

native::Window OwnerWindow(const CWnd* pParentWnd) {
  const CWnd* parent = pParentWnd;
  if (parent == nullptr && AfxGetApp() != nullptr) parent = AfxGetApp()->m_pMainWnd;
  native::Window window = CWndPeer::WindowOf(parent);
  return window == nullptr ? nullptr : native::RootOf(window);
}

}  // namespace

FileDialogAnswer AfxSetFileDialogAnswer(FileDialogAnswer answer) {
  return std::exchange(InstalledAnswer(), std::move(answer));
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(bOpenFileDialog || lpszDefExt == nullptr ? "" : lpszDefExt),
      m_dwFlags(dwFlags),
      m_strFilter(lpszFilter == nullptr ? "" : lpszFilter),
      m_strInitialName(lpszFileName == nullptr ? "" : lpszFileName),
      m_pParentWnd(pParentWnd) {}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
  const FileDialogRequest request{ParseFileFilter(m_strFilter), m_dwFlags, m_strDefExt, m_strInitialFolder,
                                  m_nFilterIndex};
  native::FileChosen chosen;
  if (const FileDialogAnswer answer = InstalledAnswer()) {
    if (const std::optional<FileDialogChoice> answered = answer(request)) chosen = {answered->path, answered->nFilterIndex};
  } else {
    native::FileChoice choice;
    choice.open = m_bOpenFileDialog != FALSE;
    choice.filters = request.filters;
    choice.defaultExtension = m_strDefExt;
    choice.initialName = m_strInitialName;
    choice.initialFolder = m_strInitialFolder;
    choice.nFilterIndex = m_nFilterIndex;
    choice.mustExist = (m_dwFlags & OFN_FILEMUSTEXIST) != 0;
    chosen = native::ChooseFile(OwnerWindow(m_pParentWnd), choice);
  }
  if (chosen.path.empty()) return IDCANCEL;
  m_nFilterIndex = chosen.nFilterIndex;
  const std::string path = WithDefaultExtension(chosen.path, m_strDefExt);
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(PathOfText(path), error);
  m_strPathName = error ? path : TextOfPath(absolute);
  return IDOK;
}

CString CFileDialog::GetPathName() const { return m_strPathName; }
