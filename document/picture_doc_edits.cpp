// The document's edits of the selected run beside Repeat: delete, move,
// mirror, copy and paste, each one step of undo, saved straight away.

#include <variant>

#include "document/clip_text.h"
#include "document/command_text.h"
#include "document/doc_view.h"
#include "document/picture_doc.h"
#include "model/draw_state.h"
#include "model/run_delete.h"
#include "model/run_paste.h"
#include "system/exceptions.h"

namespace {

constexpr unsigned CHANGED_BY_EDIT = DOC_CHANGED_COMMANDS | DOC_CHANGED_SELECTION | DOC_CHANGED_HISTORY;

// The commands a step puts in, the count its texts give: those it took out for all but a paste.
std::int32_t CountOf(const EditStep& step) {
  return step.kind == EditKind::Paste ? step.nInsertedCommands : step.nRemovedCommands;
}

}  // namespace

std::optional<CommandRun> CPictureDoc::GetEditableRun() const {
  if (!IsOpen() || m_selection.IsEmpty() || !m_selection.bConsecutive) return std::nullopt;
  if (!IsListedRun(m_selection.nFirst, m_selection.nCount)) return std::nullopt;
  return m_selection.GetRun();
}

std::uint8_t CPictureDoc::GetPenAt(std::int32_t nIndex) const { return DrawStateAt(m_commandList, nIndex).pen; }

bool CPictureDoc::CanDeleteSelection() const {
  const auto run = GetEditableRun();
  return run && !FindEndInRun(ReadRunCommands(m_commandList, *run));
}

bool CPictureDoc::CanMoveSelection() const {
  const auto run = GetEditableRun();
  return run && !ReadRunPoints(ReadRunCommands(m_commandList, *run), GetPenAt(run->nFirst)).refusal;
}

bool CPictureDoc::CanCopySelection() const { return CanDeleteSelection(); }

bool CPictureDoc::CanPaste() const {
  return IsOpen() && m_readFailure.empty() && !m_selection.IsEmpty() && m_selection.bConsecutive;
}

DocOutcome CPictureDoc::Delete() {
  const auto run = GetEditableRun();
  if (!run) return {};
  const CommandSequence commands = ReadRunCommands(m_commandList, *run);
  if (const auto refusal = FindEndInRun(commands)) return RefuseEdit(EditVerb::Delete, *refusal, *run);
  const std::int32_t nCount = run->nLength;
  return MakeEdit(EditKind::Delete, *run, {}, {run->nFirst, 1},
                  [nCount](bool bSaved) { return FormatDeleteResult(nCount, bSaved); });
}

std::optional<RunEdit> CPictureDoc::PreviewMove() const {
  const auto run = GetEditableRun();
  const auto offsets = ValidateOffsetFields(m_fieldTexts);
  const auto* pOffsets = std::get_if<FieldOffsets>(&offsets);
  if (!run || !pOffsets) return std::nullopt;
  return MoveRun(ReadRunCommands(m_commandList, *run), GetPenAt(run->nFirst), pOffsets->nXOffset,
                 pOffsets->nYOffset);
}

DocOutcome CPictureDoc::Move() {
  const auto offsets = ValidateOffsetFields(m_fieldTexts);
  if (const auto* pFailure = std::get_if<RepeatFieldFailure>(&offsets)) {
    DocOutcome refusal;
    refusal.Add(DocMessageKind::refusal, pFailure->message);
    refusal.focusField = pFailure->field;
    return refusal;
  }
  const auto run = GetEditableRun();
  if (!run) return {};
  const FieldOffsets by = std::get<FieldOffsets>(offsets);
  const RunEdit edit = *PreviewMove();
  if (edit.refusal) return RefuseEdit(EditVerb::Move, *edit.refusal, *run);
  const std::int32_t nCount = run->nLength;
  return MakeEdit(EditKind::Move, *run, edit.commands, *run, [nCount, by](bool bSaved) {
    return FormatMoveResult(nCount, by.nXOffset, by.nYOffset, bSaved);
  });
}

std::optional<RunEdit> CPictureDoc::PreviewMirror(MirrorAxis axis, MirrorAbout about) const {
  const auto run = GetEditableRun();
  if (!run) return std::nullopt;
  return MirrorRun(ReadRunCommands(m_commandList, *run), GetPenAt(run->nFirst), axis, about);
}

DocOutcome CPictureDoc::Mirror(MirrorAxis axis, MirrorAbout about) {
  const auto edit = PreviewMirror(axis, about);
  if (!edit) return {};
  const CommandRun run = *GetEditableRun();
  if (edit->refusal) return RefuseEdit(EditVerb::Mirror, *edit->refusal, run);
  const std::int32_t nCount = run.nLength;
  return MakeEdit(EditKind::Mirror, run, edit->commands, run, [=](bool bSaved) {
    return FormatMirrorResult(nCount, axis, about, bSaved);
  });
}

std::optional<CopiedRun> CPictureDoc::Copy() {
  const auto run = GetEditableRun();
  if (!run) return std::nullopt;
  CommandClip clip{DrawStateAt(m_commandList, run->nFirst), ReadRunCommands(m_commandList, *run)};
  if (const auto refusal = FindEndInRun(clip.commands)) {
    RefuseEdit(EditVerb::Copy, *refusal, *run);
    return std::nullopt;
  }
  std::string text = FormatClipText(*m_commandList.GetCommandAt(run->nFirst), run->nLength);
  SayOnly(FormatCopyResult(run->nLength).c_str());
  return CopiedRun{std::move(clip), std::move(text)};
}

DocOutcome CPictureDoc::Paste(const CommandClip& clip) {
  if (!CanPaste()) return {};
  if (clip.commands.empty() || FindEndInRun(clip.commands)) return SayOnly(NOTHING_TO_PASTE_TEXT);
  const std::int32_t nLast = m_selection.GetLast();
  const bool bBeforeEnd = nLast == m_nEndIndex;
  const std::int32_t nAt = bBeforeEnd ? nLast : nLast + 1;
  const PastedRun pasted = PasteClip(clip, DrawStateAt(m_commandList, nAt));
  const auto nInserted = static_cast<std::int32_t>(pasted.commands.size());
  const auto nCount = static_cast<std::int32_t>(clip.commands.size());
  const std::int32_t nCarrying = pasted.nSetting + pasted.nRestoring;
  return MakeEdit(EditKind::Paste, {nAt, 0}, pasted.commands, {nAt, nInserted},
                  [=](bool bSaved) { return FormatPasteResult(nCount, nCarrying, bSaved); });
}

DocOutcome CPictureDoc::MakeEdit(EditKind kind, CommandRun replaced, const CommandSequence& replacement,
                                 CommandRun selected, const std::function<std::string(bool)>& formatResult) {
  EditStep step{kind,
                replaced.nFirst,
                replaced.nLength,
                StreamOfCommands(ReadRunCommands(m_commandList, replaced)),
                static_cast<std::int32_t>(replacement.size()),
                StreamOfCommands(replacement),
                selected,
                m_selection.IsEmpty() ? selected : m_selection.GetRun()};
  try {
    if (!ApplyEdit(m_commandList, step)) return {};
  } catch (const CMemoryException&) {
    return SayOnly(EDIT_OUT_OF_MEMORY_TEXT);
  }
  m_history.Record(std::move(step));
  LocateEndOfPicture();
  m_nJustMade.reset();
  // A run deleted from the end leaves the line in front of it to select.
  if (!IsListedRun(selected.nFirst, selected.nLength)) selected = {selected.nFirst - 1, 1};
  SelectListedRun(selected);
  return NoticeAfterChange(SaveChangeThen(CHANGED_BY_EDIT, formatResult), {});
}

void CPictureDoc::SelectListedRun(CommandRun run) {
  m_selection = IsListedRun(run.nFirst, run.nLength) ? RunSelection(run.nFirst, run.nLength) : LineSelection{};
  PlanSelection();
}

DocOutcome CPictureDoc::RefuseEdit(EditVerb verb, const EditRefusal& refusal, CommandRun run) {
  const CPicCommand* pCommand = m_commandList.GetCommandAt(run.nFirst + refusal.nCommand);
  return SayOnly(FormatEditRefusal(verb, refusal, FormatCommandLine(*pCommand)).c_str());
}

std::string CPictureDoc::DescribeEditRefusal(EditVerb verb, const EditRefusal& refusal) {
  const auto run = GetEditableRun();
  if (!run) return {};
  const CPicCommand* pCommand = m_commandList.GetCommandAt(run->nFirst + refusal.nCommand);
  return FormatEditRefusal(verb, refusal, FormatCommandLine(*pCommand));
}

DocOutcome CPictureDoc::UndoEdit(const EditStep& edit) {
  const EditStep step = edit;
  try {
    if (!m_history.Undo(m_commandList)) return {};
  } catch (const CMemoryException&) {
    return SayOnly(EDIT_OUT_OF_MEMORY_TEXT);
  }
  LocateEndOfPicture();
  m_nJustMade.reset();
  SelectListedRun(step.selectedBefore);
  return NoticeAfterChange(
      SaveChangeThen(CHANGED_BY_EDIT,
                     [&step](bool bSaved) { return FormatEditUndoResult(step.kind, CountOf(step), bSaved); }),
      {});
}

DocOutcome CPictureDoc::RedoEdit(const EditStep& edit) {
  const EditStep step = edit;
  const RedoResult result = m_history.Redo(m_commandList, nullptr);
  if (result == RedoResult::OutOfMemory) return SayOnly(EDIT_OUT_OF_MEMORY_TEXT);
  if (result != RedoResult::Redone) return {};
  LocateEndOfPicture();
  m_nJustMade.reset();
  SelectListedRun(step.selected);
  return NoticeAfterChange(
      SaveChangeThen(CHANGED_BY_EDIT,
                     [&step](bool bSaved) { return FormatEditRedoResult(step.kind, CountOf(step), bSaved); }),
      {});
}
