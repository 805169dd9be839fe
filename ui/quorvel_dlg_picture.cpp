// The main dialog's side of the picture window: what the window reads from
// the dialog, and the dialog's notifications that keep it up to date.

#include "platform/core/messages.h"
#include "ui/quorvel_dlg.h"

int CQuorvelDlg::GetSelectedLine() {
  if (!m_commandListBox.IsAttached()) return -1;
  return static_cast<int>(m_commandListBox.SendMessage(LB_GETCURSEL));
}

// In the order Repeat checks them.
RepeatFieldTexts CQuorvelDlg::ReadRepeatFields() const {
  RepeatFieldTexts texts;
  m_xOffsetEdit.GetWindowText(texts.strXOffset);
  m_yOffsetEdit.GetWindowText(texts.strYOffset);
  m_minXEdit.GetWindowText(texts.strMinX);
  m_maxXEdit.GetWindowText(texts.strMaxX);
  m_minYEdit.GetWindowText(texts.strMinY);
  m_maxYEdit.GetWindowText(texts.strMaxY);
  m_maxRepetitionsEdit.GetWindowText(texts.strMaxRepetitions);
  return texts;
}

// A line that is not listed would clear the selection, which no click on a pixel means.
void CQuorvelDlg::SelectLineAsClicked(int nLine) {
  if (nLine < 0 || nLine >= static_cast<int>(m_commandListBox.SendMessage(LB_GETCOUNT))) return;
  SelectCommandLine(nLine);
}

void CQuorvelDlg::OnRepeatFieldChange() { m_pictureFrame.OnRequestChanged(); }

void CQuorvelDlg::OnShowPictureWindow() { m_pictureFrame.ShowWithoutFocus(); }
