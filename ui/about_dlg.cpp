#include "ui/about_dlg.h"

#include "ui/resources/resource_ids.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

const CMessageMap* CAboutDlg::GetMessageMap() const {
  static const CMessageMap map(CDialog::GetMessageMap(), {});
  return &map;
}

// The box has no controls to bind.
void CAboutDlg::DoDataExchange(CDataExchange* /*pDX*/) {}
