/*
 * Turns Cancel into a flag for the request's owner to read; the base OnCancel, which would close
 * the window, is not called.
 */
#include "ui/repeat_progress_dlg.h"

#include "ui/resources/resource_ids.h"

CRepeatProgressDlg::CRepeatProgressDlg() : CDialog(IDD_REPEAT_PROGRESS) {}

void CRepeatProgressDlg::OnCancel() {
  if (m_phase == RequestPhase::Copies) m_bCancelRequested = true;
}

void CRepeatProgressDlg::SetPhase(RequestPhase phase) {
  m_phase = phase;
  if (CWnd* pCancel = GetDlgItem(IDCANCEL)) pCancel->EnableWindow(phase == RequestPhase::Copies ? TRUE : FALSE);
}
