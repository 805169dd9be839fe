// The document's selection: one line, a run of lines or lines picked apart,
// with the plan of the run, its guidance and, when a view asks, the preview
// of its copies.

#include <algorithm>

#include "document/doc_view.h"
#include "document/picture_doc.h"
#include "model/repetition_preview.h"

namespace {

// A preview of a long run keeps fewer copies, so that its scratch storage stays within this.
constexpr std::int64_t PREVIEW_BYTE_CAP = std::int64_t{64} << 20;

std::int32_t PreviewCapFor(const RunPlan& plan) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(PREVIEW_COPY_CAP, PREVIEW_BYTE_CAP / plan.GetBytesPerCopy()));
}

}  // namespace

bool CPictureDoc::IsListedRun(std::int32_t nFirst, std::int32_t nCount) const {
  return nFirst >= 0 && nCount >= 1 && nCount <= GetListedLineCount() - nFirst;
}

bool CPictureDoc::Select(std::int32_t nLine) { return SelectRun(nLine, 1); }

bool CPictureDoc::SelectRun(std::int32_t nFirst, std::int32_t nCount) {
  if (!IsListedRun(nFirst, nCount)) return false;
  ApplySelection(RunSelection(nFirst, nCount));
  return true;
}

bool CPictureDoc::SelectLines(std::span<const std::int32_t> lines) {
  return SelectLines(SelectionOfLines(lines, lines.empty() ? -1 : lines.front()));
}

bool CPictureDoc::SelectLines(const LineSelection& picked) {
  if (picked.nCount == 0) {
    ApplySelection({});
    return true;
  }
  if (!IsListedRun(picked.nFirst, picked.nCount)) return false;
  LineSelection selection = picked;
  if (!IsListedRun(selection.nAnchor, 1)) selection.nAnchor = selection.nFirst;
  ApplySelection(selection);
  return true;
}

bool CPictureDoc::ExtendSelectionTo(std::int32_t nLine) {
  if (!IsListedRun(nLine, 1)) return false;
  ApplySelection(SelectionExtendedTo(m_selection, nLine));
  return true;
}

void CPictureDoc::ApplySelection(const LineSelection& selection) {
  m_selection = selection;
  m_nJustMade.reset();
  PlanSelection();
  m_information = GetSelectionGuidance().text;
  ForgetPreview();
  NotifyViews(DOC_CHANGED_SELECTION | DOC_CHANGED_INFORMATION);
}

void CPictureDoc::PlanSelection() {
  m_selectionPlan.reset();
  if (!m_selection.IsEmpty() && m_selection.bConsecutive) m_selectionPlan = PlanRun(m_commandList, m_selection.GetRun());
}

RunGuidance CPictureDoc::GetSelectionGuidance() const {
  const RepeatGuidance& refused = m_selection.IsEmpty() ? NO_SELECTION_GUIDANCE : NOT_CONSECUTIVE_GUIDANCE;
  if (!m_selectionPlan) return {refused.text, refused.enableRepeatControls};
  return GetRunGuidance(m_selectionPlan->verdict, m_selection.nCount);
}

bool CPictureDoc::CanRepeatSelection() const { return GetSelectionGuidance().enableRepeatControls; }

void CPictureDoc::ForgetPreview() {
  m_preview.reset();
  m_bPreviewWorkedOut = false;
}

const PreviewCopies* CPictureDoc::GetPreview() {
  // While the copies just made are shown, no further request is previewed.
  if (!m_bPreviewWorkedOut && !m_nJustMade && m_request && CanRepeatSelection()) {
    m_preview = PreviewRepetitions(*m_selectionPlan, *m_commandList.GetCommandAt(m_selection.nFirst),
                                   m_commandList.GetByteSize(), *m_request, m_request->nMaxRepetitions,
                                   PreviewCapFor(*m_selectionPlan));
  }
  m_bPreviewWorkedOut = true;
  return m_preview ? &*m_preview : nullptr;
}
