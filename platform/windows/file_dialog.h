#pragma once
// The file chooser, for opening a file or for saving one.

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

private:
  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  DWORD m_dwFlags;
  CString m_strFilter;
  CString m_strInitialName;
  CWnd* m_pParentWnd;
  CString m_strPathName;
};
