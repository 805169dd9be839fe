#pragma once
// The small window that shows how far a long request has got, with Cancel.

#include "platform/windows/dialog.h"

class CRepeatProgressDlg : public CDialog {
public:
  CRepeatProgressDlg();
  // Cancel, Escape and the close box only ask the loop to stop; the loop's
  // owner closes the window.
  void OnCancel() override;
  bool IsCancelRequested() const { return m_bCancelRequested; }

private:
  bool m_bCancelRequested = false;
};
