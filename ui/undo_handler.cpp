// Undo and redo of repeat requests in the main dialog, and the steps that
// every change of the picture ends with.

#include <string>

#include "platform/core/memory_ceiling.h"
#include "platform/core/message_box.h"
#include "platform/core/messages.h"
#include "ui/quorvel_dlg.h"
#include "ui/repeat_notices.h"
#include "ui/repeat_progress.h"
#include "ui/undo_texts.h"

std::string CQuorvelDlg::GetUndoMenuText() const { return FormatUndoMenuText(m_history.GetUndoStep()); }

std::string CQuorvelDlg::GetRedoMenuText() const { return FormatRedoMenuText(m_history.GetRedoStep()); }

void CQuorvelDlg::Undo() {
  const RepetitionStep* pStep = m_history.GetUndoStep();
  if (pStep == nullptr) {
    m_informationEdit.SetWindowText(NOTHING_TO_UNDO_TEXT);
    return;
  }
  const RepetitionStep step = *pStep;
  if (!m_history.Undo(m_commandList)) return;  // the list always holds a done step's copies
  bool bListedAll = true;
  const bool bSaved = RebuildAndSave(step.nSourceIndex, bListedAll);
  m_informationEdit.SetWindowText(FormatUndoResult(step.nCount, bSaved).c_str());
  ShowChangeNotices(bListedAll ? std::string() : FormatListingNotice(m_commandListBox.SendMessage(LB_GETCOUNT)));
}

void CQuorvelDlg::Redo() {
  const RepetitionStep* pStep = m_history.GetRedoStep();
  if (pStep == nullptr) {
    m_informationEdit.SetWindowText(NOTHING_TO_REDO_TEXT);
    return;
  }
  const RepetitionStep step = *pStep;
  HoldMemoryReserve();
  CRepeatProgress progress(this);
  const RedoResult result = m_history.Redo(m_commandList, &progress);
  progress.Close();
  if (result == RedoResult::OutOfMemory) ReleaseMemoryReserve();
  if (result == RedoResult::Stopped || result == RedoResult::OutOfMemory) {
    // The list is as it was before the redo, and so is the file.
    m_informationEdit.SetWindowText(result == RedoResult::Stopped ? REDO_CANCELLED_TEXT : REDO_OUT_OF_MEMORY_TEXT);
    return;
  }
  bool bListedAll = true;
  const bool bSaved = RebuildAndSave(step.nSourceIndex, bListedAll);
  m_informationEdit.SetWindowText(FormatRedoResult(step.nCount, bSaved).c_str());
  ShowChangeNotices(bListedAll ? std::string() : FormatListingNotice(m_commandListBox.SendMessage(LB_GETCOUNT)));
}

bool CQuorvelDlg::SelectCommandLine(int nIndex) {
  if (nIndex < 0 || m_commandListBox.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nIndex)) == LB_ERR) return false;
  OnSelchangeCommandList();
  return true;
}

bool CQuorvelDlg::RebuildAndSave(int nSelect, bool& bListedAll) {
  bListedAll = RefreshCommandList();
  // A selected line redraws the picture window; without one it is redrawn
  // here. Either way before the save, which may raise.
  if (!SelectCommandLine(nSelect)) m_pictureFrame.OnPictureChanged();
  return m_commandList.SaveToFile(m_filePath);
}

void CQuorvelDlg::ShowChangeNotices(const std::string& notice) {
  const std::string warning = FormatPictureSizeWarning(m_commandList.GetByteSize());
  const std::string text = notice.empty() || warning.empty() ? notice + warning : notice + " " + warning;
  if (!text.empty()) AfxMessageBox(text.c_str(), MB_OK);
}
