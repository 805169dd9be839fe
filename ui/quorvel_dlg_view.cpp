// The main dialog as a view of the document: the command list with its
// selected lines, the hexadecimal code of the selected commands, the
// Information field and the switching of the fifteen repeat controls.

#include <optional>
#include <string>
#include <vector>

#include "document/command_text.h"
#include "platform/core/messages.h"
#include "ui/dialog_rules.h"
#include "ui/list_selection_rules.h"
#include "ui/quorvel_dlg.h"

void CQuorvelDlg::OnDocumentChanged(unsigned nHint) {
  if (!IsAttached()) return;
  if (nHint & (DOC_CHANGED_PICTURE | DOC_CHANGED_COMMANDS)) RefreshCommandList();
  // Another picture is shown from its first line.
  if (nHint & DOC_CHANGED_PICTURE) m_commandListBox.SendMessage(LB_SETTOPINDEX, 0);
  if (nHint & DOC_CHANGED_SELECTION) ShowSelection();
  if (nHint & DOC_CHANGED_INFORMATION) m_informationEdit.SetWindowText(m_document.GetInformation().c_str());
}

void CQuorvelDlg::RefreshCommandList() {
  m_commandListBox.SendMessage(LB_SETCOUNT, static_cast<WPARAM>(m_document.GetListedLineCount()));
  // Raises no selection-change notification, so the hex code, the guidance
  // and the repeat controls still describe the commands that stay selected.
  ShowSelectionInList();
}

void CQuorvelDlg::ShowSelection() {
  const LineSelection& selection = m_document.GetSelection();
  const CPicCommand* pCommand = m_document.GetListedCommand(selection.nFirst);
  if (pCommand == nullptr) {
    m_hexCodeEdit.SetWindowText(NO_COMMAND_SELECTED_TEXT);
    EnableRepeatControls(FALSE);
    return;
  }
  ShowSelectionInList();
  // Lines picked apart have no bytes of their own as a group.
  m_hexCodeEdit.SetWindowText(selection.bConsecutive ? FormatRunHexCode(*pCommand, selection.nCount).c_str() : "");
  EnableRepeatControls(m_document.CanRepeatSelection() ? TRUE : FALSE);
}

void CQuorvelDlg::EnableRepeatControls(BOOL bEnable) {
  for (const int nControlId : REPEAT_CONTROL_IDS) GetDlgItem(nControlId)->EnableWindow(bEnable);
}

void CQuorvelDlg::ShowSelectionInList() {
  const std::optional<ListRunView> run = ListRunViewOf(m_document.GetSelection());
  if (!run) return;
  const auto first = static_cast<WPARAM>(run->lines.nFirst);
  if (run->lines.nLast == run->lines.nFirst) {
    m_commandListBox.SendMessage(LB_SETCURSEL, first);
    return;
  }
  // A run the user just picked in the list stays as the list has it, scrolled where the keys took it.
  const std::vector<ListLineRange> shown = m_commandListBox.GetSelectedRanges();
  if (shown.size() == 1 && shown.front() == run->lines &&
      m_commandListBox.SendMessage(LB_GETANCHORINDEX) == run->nAnchor) {
    return;
  }
  m_commandListBox.SendMessage(LB_SETCURSEL, first);
  m_commandListBox.SendMessage(LB_SELITEMRANGEEX, first, static_cast<LPARAM>(run->lines.nLast));
  m_commandListBox.SendMessage(LB_SETANCHORINDEX, static_cast<WPARAM>(run->nAnchor));
  m_commandListBox.SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(run->nCaret));
}
