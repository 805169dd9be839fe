#pragma once
// The small window that shows how far a long request has got, with Cancel
// while its copies are made.

#include "document/request_progress.h"
#include "platform/windows/dialog.h"

class CRepeatProgressDlg : public CDialog {
public:
  CRepeatProgressDlg();
  // Cancel, Escape and the close box only ask the request to stop; the
  // request's owner closes the window. Only the copies can be stopped.
  void OnCancel() override;
  bool IsCancelRequested() const { return m_bCancelRequested; }
  // Greys Cancel once the copies are made.
  void SetPhase(RequestPhase phase);
  RequestPhase GetPhase() const { return m_phase; }

private:
  RequestPhase m_phase = RequestPhase::Copies;
  bool m_bCancelRequested = false;
};
