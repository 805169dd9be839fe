// The main dialog as a view of the document: the command list with its
// selected line, the hexadecimal code of the selected command, the
// Information field and the switching of the fifteen repeat controls.

#include <string>

#include "document/command_text.h"
#include "platform/core/messages.h"
#include "ui/dialog_rules.h"
#include "ui/quorvel_dlg.h"

void CQuorvelDlg::OnDocumentChanged(unsigned nHint) {
  if (!IsAttached()) return;
  if (nHint & DOC_CHANGED_PICTURE) m_hexCodeEdit.SetWindowText(NO_COMMAND_SELECTED_TEXT);
  if (nHint & (DOC_CHANGED_PICTURE | DOC_CHANGED_COMMANDS)) RefreshCommandList();
  // Another picture is shown from its first line.
  if (nHint & DOC_CHANGED_PICTURE) m_commandListBox.SendMessage(LB_SETTOPINDEX, 0);
  if (nHint & DOC_CHANGED_SELECTION) ShowSelection();
  if (nHint & DOC_CHANGED_INFORMATION) m_informationEdit.SetWindowText(m_document.GetInformation().c_str());
}

void CQuorvelDlg::RefreshCommandList() {
  m_commandListBox.SendMessage(LB_SETCOUNT, static_cast<WPARAM>(m_document.GetListedLineCount()));
  // Raises no selection-change notification, so the hex code, the guidance
  // and the repeat controls still describe the command that stays selected.
  const std::int32_t nSelected = m_document.GetSelectedLine();
  if (nSelected >= 0) m_commandListBox.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelected));
}

void CQuorvelDlg::ShowSelection() {
  const std::int32_t nSelected = m_document.GetSelectedLine();
  const CPicCommand* pCommand = m_document.GetListedCommand(nSelected);
  if (pCommand == nullptr) {
    EnableRepeatControls(FALSE);
    return;
  }
  m_commandListBox.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelected));
  m_hexCodeEdit.SetWindowText(FormatHexCode(*pCommand).c_str());
  EnableRepeatControls(m_document.CanRepeatSelection() ? TRUE : FALSE);
}

void CQuorvelDlg::EnableRepeatControls(BOOL bEnable) {
  for (const int nControlId : REPEAT_CONTROL_IDS) GetDlgItem(nControlId)->EnableWindow(bEnable);
}
