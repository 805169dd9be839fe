#include "ui/repeat_progress_dlg.h"

#include "ui/resources/resource_ids.h"

CRepeatProgressDlg::CRepeatProgressDlg() : CDialog(IDD_REPEAT_PROGRESS) {}

void CRepeatProgressDlg::OnCancel() { m_bCancelRequested = true; }
