#pragma once
// The About box, opened from the system menu. Its OK button, Escape and the
// close box close it through the framework.

#include "platform/windows/dialog.h"

class CAboutDlg : public CDialog {
public:
  CAboutDlg();
  ~CAboutDlg() override = default;
  const CMessageMap* GetMessageMap() const override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
