// The Repeat request of the main dialog: the seven fields are checked, the
// copies made, the list rebuilt and the picture written back to its file.

#include <string>
#include <variant>

#include "platform/core/memory_ceiling.h"
#include "platform/core/message_box.h"
#include "platform/core/messages.h"
#include "ui/quorvel_dlg.h"
#include "ui/repeat_notices.h"
#include "ui/repeat_progress.h"
#include "ui/repeat_request.h"

void CQuorvelDlg::OnRepeat() {
  const RepeatValidation validation = ValidateRepeatFields(ReadRepeatFields());
  if (const auto* pFailure = std::get_if<RepeatFieldFailure>(&validation)) {
    AfxMessageBox(pFailure->message.c_str(), MB_OK);
    GetDlgItem(pFailure->nControlId)->SetFocus();
    return;
  }

  const auto nSourceIndex = static_cast<int>(m_commandListBox.SendMessage(LB_GETCURSEL));
  const RepeatParameters& params = std::get<RepeatParameters>(validation);
  // Held again if an earlier request gave it up and memory has come back since.
  HoldMemoryReserve();
  CRepeatProgress progress(this);
  const RepetitionOutcome outcome = CreateRepetitionsCatchingOutOfMemory(m_commandList, nSourceIndex, params, &progress);
  progress.Close();
  // The copies took all there was: the list, the save and the box need room.
  if (outcome.bOutOfMemory) ReleaseMemoryReserve();

  // The copies are in the list, saved or not, so the step is recorded first;
  // the picture window's Edit menu then names it.
  if (outcome.nCount > 0) m_history.Record({nSourceIndex, GetRepeatShift(params), outcome.nCount});
  bool bListedAll = true;
  const bool bSaved = RebuildAndSave(-1, bListedAll);
  const std::string result = FormatRepeatResult(outcome.nCount, bSaved);
  m_informationEdit.SetWindowText((outcome.bStopped ? REPEAT_CANCELLED_TEXT + result : result).c_str());
  // Saved or not, the Information field already gives the count; the box says
  // why the request stopped short and what the list could not show.
  const LRESULT nListed = bListedAll ? -1 : m_commandListBox.SendMessage(LB_GETCOUNT);
  ShowChangeNotices(FormatRepeatStopNotice(outcome.nCount, outcome.bOutOfMemory, nListed));
}
