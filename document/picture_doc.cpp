#include "document/picture_doc.h"

#include <algorithm>
#include <new>
#include <utility>
#include <variant>

#include "document/doc_view.h"
#include "document/memory_texts.h"
#include "document/notice_texts.h"
#include "document/open_texts.h"
#include "document/picture_file_source.h"
#include "document/request_progress.h"
#include "document/result_texts.h"
#include "model/opcodes.h"
#include "model/repetition_loop.h"
#include "system/exceptions.h"
#include "system/memory_ceiling.h"

namespace {

constexpr const char* START_INFORMATION = "Click Open to open an AGI picture file.";

constexpr unsigned CHANGED_BY_OPEN = DOC_CHANGED_PICTURE | DOC_CHANGED_COMMANDS | DOC_CHANGED_SELECTION |
                                     DOC_CHANGED_HISTORY;

}  // namespace

CPictureDoc::CPictureDoc() : m_request(CheckRepeatFieldsSilently(m_fieldTexts)), m_information(START_INFORMATION) {}

CPictureDoc::~CPictureDoc() = default;

void CPictureDoc::AddView(CDocView& view) { m_views.push_back(&view); }

void CPictureDoc::RemoveView(CDocView& view) { std::erase(m_views, &view); }

void CPictureDoc::NotifyViews(unsigned nHint) {
  // Copied: a view may add or remove views while it hears of the change.
  const std::vector<CDocView*> views = m_views;
  for (CDocView* pView : views) pView->OnDocumentChanged(nHint);
}

DocOutcome CPictureDoc::Open(std::unique_ptr<CPictureSource> pSource) {
  m_pSource = std::move(pSource);
  m_history.Clear();
  m_selection = {};
  m_selectionPlan.reset();
  m_nEndIndex = -1;
  ForgetPreview();
  m_nJustMade.reset();
  m_readFailure.clear();
  m_bSaved = true;
  std::string whyNot;
  std::string refusal;
  bool bRead = false;
  try {
    bRead = m_pSource->Load(m_commandList, whyNot, refusal);
  } catch (...) {
    // Nothing may act on a picture read only in part.
    m_commandList.Clear();
    NotifyViews(CHANGED_BY_OPEN);
    throw;
  }
  LocateEndOfPicture();
  if (!bRead) m_readFailure = FormatUnreadablePicture(m_pSource->GetDisplayName(), whyNot);
  m_information = bRead ? NO_SELECTION_GUIDANCE.text : m_readFailure;
  NotifyViews(CHANGED_BY_OPEN | DOC_CHANGED_INFORMATION);
  DocOutcome outcome;
  if (!bRead) outcome.Add(DocMessageKind::refusal, std::move(refusal));
  outcome.Add(DocMessageKind::information, m_information);
  return outcome;
}

DocOutcome CPictureDoc::OpenFile(const std::string& path) { return Open(std::make_unique<CPictureFileSource>(path)); }

std::string CPictureDoc::GetFolder() const { return m_pSource ? m_pSource->GetFolder() : std::string(); }

bool CPictureDoc::IsInGame() const { return m_pSource != nullptr && m_pSource->IsInGame(); }

std::string CPictureDoc::GetDisplayName() const { return m_pSource ? m_pSource->GetDisplayName() : std::string(); }

std::string CPictureDoc::GetImageName() const { return m_pSource ? m_pSource->GetImageName() : std::string(); }

std::string CPictureDoc::GetLocation() const { return m_pSource ? m_pSource->GetLocation() : std::string(); }

std::optional<std::int64_t> CPictureDoc::GetInterpreterRoom() const {
  return m_pSource ? m_pSource->GetInterpreterRoom() : std::nullopt;
}

void CPictureDoc::LocateEndOfPicture() {
  m_nEndIndex = -1;
  std::int32_t nIndex = 0;
  for (const CPicCommand* pCommand = m_commandList.GetFirstCommand(); pCommand; pCommand = pCommand->GetNext()) {
    if (pCommand->GetOpcode() == OP_END_PICTURE) {
      m_nEndIndex = nIndex;
      return;
    }
    ++nIndex;
  }
}

std::int32_t CPictureDoc::GetListedLineCount() const {
  return m_nEndIndex >= 0 ? m_nEndIndex + 1 : m_commandList.GetCommandCount();
}

const CPicCommand* CPictureDoc::GetListedCommand(std::int32_t nLine) {
  if (nLine < 0 || nLine >= GetListedLineCount()) return nullptr;
  return m_commandList.GetCommandAt(nLine);
}

void CPictureDoc::SetFieldText(RepeatField field, std::string text) {
  m_fieldTexts[IndexOf(field)] = std::move(text);
  m_nJustMade.reset();
  m_request = CheckRepeatFieldsSilently(m_fieldTexts);
  ForgetPreview();
  NotifyViews(DOC_CHANGED_REQUEST);
}

DocOutcome CPictureDoc::CheckRepeat() const {
  DocOutcome refusal;
  if (!CanRepeatSelection()) {
    refusal.Add(DocMessageKind::refusal, GetSelectionGuidance().text);
    return refusal;
  }
  const RepeatValidation validation = ValidateRepeatFields(m_fieldTexts);
  if (const auto* pFailure = std::get_if<RepeatFieldFailure>(&validation)) {
    refusal.Add(DocMessageKind::refusal, pFailure->message);
    refusal.focusField = pFailure->field;
  }
  return refusal;
}

DocOutcome CPictureDoc::Repeat(CRequestProgress* pProgress) {
  if (DocOutcome refusal = CheckRepeat(); refusal.IsRefused()) return refusal;
  const CProgressScope scope(*this, pProgress);
  // The fields passed their check, so the request they hold is the one to make.
  const RepeatParameters params = *m_request;
  const CopiesMade made = MakeCopies(params);
  // The copies are in the list, saved or not, so the step is recorded first.
  if (made.nCount > 0) {
    const CommandRun run = m_selection.GetRun();
    m_history.Record({run.nFirst, params, made.nCount, run.nLength});
    if (m_nEndIndex >= 0) m_nEndIndex += static_cast<std::int32_t>(m_history.GetUndoStep()->GetCopiedCommands());
  }
  m_nJustMade = made.nCount;
  DocOutcome outcome = SaveChange(DOC_CHANGED_COMMANDS | DOC_CHANGED_HISTORY,
                                  made.bStopped ? REPEAT_CANCELLED_TEXT : "", FormatRepeatResult, made.nCount);
  // Saved or not, the Information field gives the count; the box says why
  // the request stopped short.
  return NoticeAfterChange(std::move(outcome), FormatRepeatStopNotice(made.nCount, made.bOutOfMemory));
}

CPictureDoc::CopiesMade CPictureDoc::MakeCopies(const RepeatParameters& params) {
  // Held again if an earlier request gave it up and memory has come back since.
  HoldMemoryReserve();
  CRequestProgress* pProgress = m_pProgress;
  if (pProgress) pProgress->BeginPhase(RequestPhase::Copies, 0);
  CopiesMade made;
  try {
    // The selection's plan is the list's as it now is: every change of the
    // commands plans the selection again.
    const RepetitionEnd end = RepeatInSequence(m_commandList, m_selection.nFirst, *m_selectionPlan, params,
                                               params.nMaxRepetitions, pProgress, made.nCount);
    made.bStopped = end == RepetitionEnd::Stopped;
  } catch (const CMemoryException&) {
    made.bOutOfMemory = true;
  } catch (const std::bad_alloc&) {
    made.bOutOfMemory = true;
  }
  if (pProgress) pProgress->OnLoopEnded();
  // The copies took all there was: the list, the save and the box need room.
  if (made.bOutOfMemory) ReleaseMemoryReserve();
  return made;
}

DocOutcome CPictureDoc::Undo(CRequestProgress* pProgress) {
  if (const EditStep* pEdit = m_history.GetUndoEdit()) return UndoEdit(*pEdit);
  const RepetitionStep* pStep = m_history.GetUndoStep();
  if (pStep == nullptr) return SayOnly(NOTHING_TO_UNDO_TEXT);
  const CProgressScope scope(*this, pProgress);
  const RepetitionStep step = *pStep;
  m_nJustMade.reset();
  if (!m_history.Undo(m_commandList)) return {};  // the list always holds a done step's copies
  if (m_nEndIndex >= 0) m_nEndIndex -= static_cast<std::int32_t>(step.GetCopiedCommands());
  m_selection = RunSelection(step.nSourceIndex, step.nLength);
  PlanSelection();
  return NoticeAfterChange(
      SaveChange(DOC_CHANGED_COMMANDS | DOC_CHANGED_SELECTION | DOC_CHANGED_HISTORY, "", FormatUndoResult, step.nCount),
      {});
}

DocOutcome CPictureDoc::Redo(CRequestProgress* pProgress) {
  if (const EditStep* pEdit = m_history.GetRedoEdit()) return RedoEdit(*pEdit);
  const RepetitionStep* pStep = m_history.GetRedoStep();
  if (pStep == nullptr) return SayOnly(NOTHING_TO_REDO_TEXT);
  const CProgressScope scope(*this, pProgress);
  const RepetitionStep step = *pStep;
  HoldMemoryReserve();
  // The plan the copies are made by is the new selection's: the copies go behind the run.
  std::optional<RunPlan> plan;
  try {
    plan = PlanRun(m_commandList, CommandRun{step.nSourceIndex, step.nLength});
  } catch (const CMemoryException&) {
    return SayOnly(REDO_OUT_OF_MEMORY_TEXT);
  }
  if (!plan) return {};  // the list always holds an undone step's source run
  if (pProgress) pProgress->BeginPhase(RequestPhase::Copies, 0);
  const RedoResult result = m_history.Redo(m_commandList, *plan, pProgress);
  if (pProgress) pProgress->OnLoopEnded();
  if (result == RedoResult::OutOfMemory) ReleaseMemoryReserve();
  // The list is as it was before the redo, and so is the file.
  if (result == RedoResult::Stopped) return SayOnly(REDO_CANCELLED_TEXT);
  if (result == RedoResult::OutOfMemory) return SayOnly(REDO_OUT_OF_MEMORY_TEXT);
  if (m_nEndIndex >= 0) m_nEndIndex += static_cast<std::int32_t>(step.GetCopiedCommands());
  m_selection = RunSelection(step.nSourceIndex, step.nLength);
  m_selectionPlan = std::move(plan);
  m_nJustMade = step.nCount;
  return NoticeAfterChange(
      SaveChange(DOC_CHANGED_COMMANDS | DOC_CHANGED_SELECTION | DOC_CHANGED_HISTORY, "", FormatRedoResult, step.nCount),
      {});
}

DocOutcome CPictureDoc::SaveChange(unsigned nHint, const std::string& resultPrefix,
                                   std::string (*formatResult)(std::int32_t, bool), std::int32_t nCount) {
  return SaveChangeThen(nHint, [&](bool bSaved) { return resultPrefix + formatResult(nCount, bSaved); });
}

DocOutcome CPictureDoc::SaveChangeThen(unsigned nHint, const std::function<std::string(bool)>& formatResult) {
  ForgetPreview();
  if (m_pProgress) m_pProgress->BeginPhase(RequestPhase::Saving, m_commandList.GetByteSize());
  m_bSaved = false;
  DocMessage refusal;
  try {
    m_bSaved = m_pSource->Save(m_commandList, m_pProgress, refusal);
  } catch (...) {
    // The views show the picture as the list now holds it, saved or not.
    NotifyViews(nHint);
    throw;
  }
  m_information = formatResult(m_bSaved);
  NotifyViews(nHint | DOC_CHANGED_INFORMATION);
  // Why the save failed comes first, then the result that says it failed.
  DocOutcome outcome;
  if (!m_bSaved) outcome.Add(std::move(refusal));
  outcome.Add(DocMessageKind::information, m_information);
  return outcome;
}

DocOutcome CPictureDoc::SayOnly(const char* information) {
  m_information = information;
  NotifyViews(DOC_CHANGED_INFORMATION);
  DocOutcome outcome;
  outcome.Add(DocMessageKind::information, m_information);
  return outcome;
}

DocOutcome CPictureDoc::NoticeAfterChange(DocOutcome outcome, const std::string& notice) const {
  // A game says itself, in the save's box, that a picture is too large for it;
  // the document says when a picture the game took is above the interpreter's room.
  const std::int64_t nSize = m_commandList.GetByteSize();
  if (!m_pSource->IsInGame()) {
    outcome.Add(DocMessageKind::notice, FormatChangeNotice(notice, nSize));
    return outcome;
  }
  const std::optional<std::int64_t> nRoom = GetInterpreterRoom();
  const std::string memory = m_bSaved && nRoom ? FormatInterpreterMemoryWarning(nSize, *nRoom) : std::string();
  outcome.Add(DocMessageKind::notice, notice.empty() || memory.empty() ? notice + memory : notice + " " + memory);
  return outcome;
}
