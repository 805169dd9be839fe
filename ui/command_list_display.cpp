// The command list display of the main dialog: one line per command up to the
// first end-picture command, the hexadecimal code and guidance of the selected
// command, and the switching of the fifteen repeat controls.

#include <string>

#include "model/opcodes.h"
#include "platform/core/messages.h"
#include "ui/command_text.h"
#include "ui/dialog_rules.h"
#include "ui/quorvel_dlg.h"

bool CQuorvelDlg::RefreshCommandList() {
  const LRESULT nSelected = m_commandListBox.SendMessage(LB_GETCURSEL);
  m_commandListBox.SendMessage(LB_RESETCONTENT);

  m_commandList.RewindCursor();
  bool bListedAll = true;
  while (const CPicCommand* pCommand = m_commandList.NextCommand()) {
    const std::string line = FormatCommandLine(*pCommand);
    if (m_commandListBox.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str())) < 0) {
      // Out of room: the lines so far still stand for the first commands; the
      // caller tells the user once its work is done.
      bListedAll = false;
      break;
    }
    if (pCommand->GetOpcode() == OP_END_PICTURE) break;
  }

  if (nSelected == LB_ERR) {
    m_informationEdit.SetWindowText(NO_SELECTION_GUIDANCE.text);
    EnableRepeatControls(FALSE);
  } else {
    // Raises no selection-change notification, so the hex code, the guidance
    // and the repeat controls still describe the command that stays selected.
    m_commandListBox.SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSelected));
  }
  return bListedAll;
}

void CQuorvelDlg::OnSelchangeCommandList() {
  if (m_commandListBox.SendMessage(LB_GETCOUNT) == 0) return;
  const auto nIndex = static_cast<std::int32_t>(m_commandListBox.SendMessage(LB_GETCURSEL));
  const CPicCommand* pCommand = m_commandList.GetCommandAt(nIndex);
  if (pCommand == nullptr) return;  // every line stands for a command, so only a broken list gets here

  m_hexCodeEdit.SetWindowText(FormatHexCode(*pCommand).c_str());
  const RepeatGuidance guidance = GetRepeatGuidance(pCommand->GetOpcode());
  m_informationEdit.SetWindowText(guidance.text);
  EnableRepeatControls(guidance.enableRepeatControls ? TRUE : FALSE);
  m_pictureFrame.OnSelectionChanged();
}

void CQuorvelDlg::EnableRepeatControls(BOOL bEnable) {
  for (const int nControlId : REPEAT_CONTROL_IDS) GetDlgItem(nControlId)->EnableWindow(bEnable);
}
