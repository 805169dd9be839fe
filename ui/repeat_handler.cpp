// The Repeat request of the main dialog: the seven fields are checked, the
// copies made, the list rebuilt and the picture written back to its file.

#include <cstdio>
#include <string>
#include <variant>

#include "platform/message_box.h"
#include "platform/messages.h"
#include "ui/quorvel_dlg.h"
#include "ui/repeat_request.h"

namespace {

std::string FormatOutOfMemoryNotice(int nCount) {
  char text[160];
  std::snprintf(text, sizeof text,
                "Quorvel ran out of memory after %d repetitions. The repetitions made so far are kept.", nCount);
  return text;
}

}  // namespace

void CQuorvelDlg::OnRepeat() {
  const RepeatValidation validation = ValidateRepeatFields(ReadRepeatFields());
  if (const auto* pFailure = std::get_if<RepeatFieldFailure>(&validation)) {
    AfxMessageBox(pFailure->message.c_str(), MB_OK);
    GetDlgItem(pFailure->nControlId)->SetFocus();
    return;
  }

  const auto nSourceIndex = static_cast<int>(m_commandListBox.SendMessage(LB_GETCURSEL));
  const RepetitionOutcome outcome =
      CreateRepetitionsCatchingOutOfMemory(m_commandList, nSourceIndex, std::get<RepeatParameters>(validation));
  RefreshCommandList();
  // Before the save, which may raise: the window shows the list as it now is either way.
  m_pictureFrame.OnPictureChanged();
  const bool bSaved = m_commandList.SaveToFile(m_filePath);
  m_informationEdit.SetWindowText(FormatRepeatResult(outcome.nCount, bSaved).c_str());
  // The copies made before memory ran out are in the list and, saved or not,
  // the Information field already says how many; this says why it stopped.
  if (outcome.bOutOfMemory) AfxMessageBox(FormatOutOfMemoryNotice(outcome.nCount).c_str(), MB_OK);
}
