#pragma once
// The file chooser, for opening a file or for saving one. An open chooser
// that wants an existing file takes a typed name in another case for the one
// file that matches it so, as on the file systems the names come from.

#include <cstddef>

#include "platform/core/types.h"

class CWnd;

constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog {
public:
  // lpszFilter: "Name|pattern|Name|pattern||"; the first entry is selected.
  // A save chooser (bOpenFileDialog FALSE) adds lpszDefExt ("png", no dot)
  // to a chosen name that has no extension.
  CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr, const char* lpszFileName = nullptr,
              DWORD dwFlags = OFN_HIDEREADONLY, const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
  virtual ~CFileDialog();
  // IDOK with the chosen file, IDCANCEL when closed without OK.
  virtual INT_PTR DoModal();
  // The full path of the chosen file.
  CString GetPathName() const;
  // The folder the chooser starts in; without one, or empty, the window system's choice.
  void SetInitialFolder(const CString& folder) { m_strInitialFolder = folder; }
  // The filter entry (from 0, in the filter's order) selected at start, and once
  // the chooser has closed with a file, the one selected then.
  void SetFilterIndex(std::size_t nIndex) { m_nFilterIndex = nIndex; }
  std::size_t GetFilterIndex() const { return m_nFilterIndex; }

private:
  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  DWORD m_dwFlags;
  CString m_strFilter;
  CString m_strInitialName;
  CString m_strInitialFolder;
  std::size_t m_nFilterIndex = 0;
  CWnd* m_pParentWnd;
  CString m_strPathName;
};
