#pragma once
// The open picture and everything the user does with it, without a window:
// the command list and where it came from, the selected lines, the seven
// repeat fields with the request they hold and its preview, the undo
// history and the latest guidance or result text. Views hand it the user's
// actions; it answers each with an outcome and tells every view once what
// changed. It knows no window: the main dialog, the picture window and the
// command-line tool are its views and callers.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/doc_outcome.h"
#include "document/edit_texts.h"
#include "document/line_selection.h"
#include "document/picture_source.h"
#include "document/repeat_guidance.h"
#include "document/repeat_fields.h"
#include "model/command_clip.h"
#include "model/pic_command_list.h"
#include "model/repetition_history.h"
#include "model/repetition_preview.h"
#include "model/run_mirror.h"

class CDocView;
class CRequestProgress;

// A copied run: in Quorvel's own form with its drawing state, and as text.
struct CopiedRun {
  CommandClip clip;
  std::string text;
};

// The preview keeps at most this many copies.
constexpr std::int32_t PREVIEW_COPY_CAP = 10000;

class CPictureDoc {
public:
  CPictureDoc();
  CPictureDoc(const CPictureDoc&) = delete;
  CPictureDoc& operator=(const CPictureDoc&) = delete;
  ~CPictureDoc();

  void AddView(CDocView& view);
  void RemoveView(CDocView& view);

  // Opens the picture at the source: its commands, no line selected, no
  // history. A source that holds no picture opens as an empty list, and the
  // Information text says why. Raises what reading raises, once the views
  // have heard of the failed open.
  DocOutcome Open(std::unique_ptr<CPictureSource> pSource);
  DocOutcome OpenFile(const std::string& path);
  // Selects a line of the list, and its guidance; false, changing nothing,
  // for a line the list does not show.
  bool Select(std::int32_t nLine);
  // The same for the run of nCount lines from nFirst on, repeated as one
  // group; one line is a run of one.
  bool SelectRun(std::int32_t nFirst, std::int32_t nCount);
  // The same for the lines a user picked, in the order picked, anchored at
  // the first; no line selects nothing. Lines with gaps between them cannot
  // be repeated.
  bool SelectLines(std::span<const std::int32_t> lines);
  // The same for picked lines given by their first and count, whether all
  // between are picked and the anchor, which moves to the first line when it
  // is no listed line; no line selects nothing.
  bool SelectLines(const LineSelection& picked);
  // Shift+click: the run from the selection's anchor to nLine.
  bool ExtendSelectionTo(std::int32_t nLine);
  void SetFieldText(RepeatField field, std::string text);
  // The refusal that Repeat would give now, changing nothing: of a selection
  // that cannot be repeated (in the words of its guidance), then of the
  // first field that fails its check, in the fields' order, with the field
  // to focus. No message when Repeat would go ahead.
  DocOutcome CheckRepeat() const;
  // Refuses as CheckRepeat does; else makes the copies behind the selected
  // run and saves the picture. pProgress, which may be nullptr, follows the
  // request's phases and may stop the copies.
  DocOutcome Repeat(CRequestProgress* pProgress);
  DocOutcome Undo(CRequestProgress* pProgress = nullptr);
  DocOutcome Redo(CRequestProgress* pProgress);
  // The edits of the selected run beside Repeat, for a run of consecutive
  // lines: each is one step of undo and redo, is saved straight away, and
  // says in the Information text what it did or why it did nothing.
  bool CanDeleteSelection() const;
  // Move and Mirror: a run with points.
  bool CanMoveSelection() const;
  bool CanCopySelection() const;
  // A line is selected in a picture that was read.
  bool CanPaste() const;
  DocOutcome Delete();
  // By the x and y offset fields, checked as Repeat checks them.
  DocOutcome Move();
  DocOutcome Mirror(MirrorAxis axis, MirrorAbout about);
  // The selected run; none, with the reason in the Information text, when
  // it cannot be copied.
  std::optional<CopiedRun> Copy();
  // Inserts the clip behind the last selected line, or in front of the end
  // of the picture when that is selected, and selects what it inserted.
  DocOutcome Paste(const CommandClip& clip);
  // What Move or Mirror would make of the selected run now, for the picture
  // window: its commands, or why not; none when it does not apply.
  std::optional<RunEdit> PreviewMove() const;
  std::optional<RunEdit> PreviewMirror(MirrorAxis axis, MirrorAbout about) const;
  // Why an edit of the selected run, as its preview found, would not be made.
  std::string DescribeEditRefusal(EditVerb verb, const EditRefusal& refusal);
  // Whether Undo and Redo have a step, a repetition or an edit.
  bool CanUndo() const { return m_history.CanUndo(); }
  bool CanRedo() const { return m_history.CanRedo(); }
  const EditStep* GetUndoEdit() const { return m_history.GetUndoEdit(); }
  const EditStep* GetRedoEdit() const { return m_history.GetRedoEdit(); }

  // The progress of the Repeat, Undo or Redo being carried out, for a view
  // that draws while it hears of the change; nullptr at any other time.
  CRequestProgress* GetChangeProgress() const { return m_pProgress; }

  bool IsOpen() const { return m_pSource != nullptr; }
  // Why the picture last opened could not be read, as the Information field
  // first said it; empty when it was read or none was opened.
  const std::string& GetReadFailure() const { return m_readFailure; }
  // Whether the source holds the picture as the list does: false after a
  // change whose save failed, until a later save succeeds.
  bool IsSaved() const { return m_bSaved; }
  // Empty while no picture is open.
  std::string GetDisplayName() const;
  std::string GetImageName() const;
  std::string GetLocation() const;
  // The folder of the open picture file or game; empty while none is open.
  std::string GetFolder() const;
  // Whether the picture open lives in a game.
  bool IsInGame() const;
  // What Sierra's interpreter leaves for a picture in the open picture's game;
  // nothing for a loose picture file or a game whose files do not tell.
  std::optional<std::int64_t> GetInterpreterRoom() const;
  const CPicCommandList& GetCommandList() const { return m_commandList; }
  // The lines of the list run from the first command up to the first end of
  // the picture; a command behind it has no line.
  std::int32_t GetListedLineCount() const;
  // The command of a listed line, or nullptr.
  const CPicCommand* GetListedCommand(std::int32_t nLine);
  // The first selected line, or -1.
  std::int32_t GetSelectedLine() const { return m_selection.nFirst; }
  const LineSelection& GetSelection() const { return m_selection; }
  // Whether Repeat is offered for the selected lines: the one rule that the
  // repeat controls and Repeat follow.
  bool CanRepeatSelection() const;
  const std::string& GetInformation() const { return m_information; }
  const RepeatFieldTexts& GetFieldTexts() const { return m_fieldTexts; }
  // The request the fields hold when every check passes.
  const std::optional<RepeatParameters>& GetRequest() const { return m_request; }
  // The copies Repeat would make now, at most PREVIEW_COPY_CAP of them drawn,
  // with their exact number; none when the selection cannot be repeated or a
  // field fails its check, and none while the copies just made are shown.
  // Worked out at the first call after a change, for the views that show
  // it: selecting and filling in fields cost nothing of it. Raises
  // CMemoryException or std::bad_alloc when the copies find no room.
  const PreviewCopies* GetPreview();
  // How many copies of the run the latest Repeat or Redo made behind it,
  // until a field or the selection changes; none otherwise.
  std::optional<std::int32_t> GetJustMadeCount() const { return m_nJustMade; }
  const RepetitionStep* GetUndoStep() const { return m_history.GetUndoStep(); }
  const RepetitionStep* GetRedoStep() const { return m_history.GetRedoStep(); }

private:
  // Holds the request's progress for the views while the request lasts.
  class CProgressScope {
  public:
    CProgressScope(CPictureDoc& document, CRequestProgress* pProgress) : m_document(document) {
      m_document.m_pProgress = pProgress;
    }
    ~CProgressScope() { m_document.m_pProgress = nullptr; }

  private:
    CPictureDoc& m_document;
  };

  struct CopiesMade {
    std::int32_t nCount = 0;
    bool bOutOfMemory = false;
    bool bStopped = false;
  };

  void NotifyViews(unsigned nHint);
  void LocateEndOfPicture();
  // Whether every line of the run is listed.
  bool IsListedRun(std::int32_t nFirst, std::int32_t nCount) const;
  // Selects, with its guidance and preview, and tells the views.
  void ApplySelection(const LineSelection& selection);
  // The plan of the selection as the list now holds it.
  void PlanSelection();
  RunGuidance GetSelectionGuidance() const;
  // A change that the preview must follow: it is worked out again when next asked for.
  void ForgetPreview();
  CopiesMade MakeCopies(const RepeatParameters& params);
  // The end of every change of the commands: the preview is forgotten, the
  // picture is saved and the views hear of the change and of the result
  // text that formatResult makes of the save. Gives why the save failed, if
  // it did, and the result text.
  DocOutcome SaveChange(unsigned nHint, const std::string& resultPrefix,
                        std::string (*formatResult)(std::int32_t, bool), std::int32_t nCount);
  DocOutcome SaveChangeThen(unsigned nHint, const std::function<std::string(bool)>& formatResult);
  // The selection as a run of listed lines, when it is one.
  std::optional<CommandRun> GetEditableRun() const;
  std::uint8_t GetPenAt(std::int32_t nIndex) const;
  // Replaces the run's commands, records the step and saves.
  DocOutcome MakeEdit(EditKind kind, CommandRun replaced, const CommandSequence& replacement, CommandRun selected,
                      const std::function<std::string(bool)>& formatResult);
  DocOutcome RefuseEdit(EditVerb verb, const EditRefusal& refusal, CommandRun run);
  // The run when the list shows it, else no line; the views hear of it with the save.
  void SelectListedRun(CommandRun run);
  DocOutcome UndoEdit(const EditStep& step);
  DocOutcome RedoEdit(const EditStep& step);
  // An action that changed nothing but the Information text.
  DocOutcome SayOnly(const char* information);
  // The outcome of a saved change with its box after it, if there is anything to say.
  DocOutcome NoticeAfterChange(DocOutcome outcome, const std::string& notice) const;

  CPicCommandList m_commandList;
  std::unique_ptr<CPictureSource> m_pSource;
  CRepetitionHistory m_history;
  LineSelection m_selection;
  // How the selected run is copied, while the selection is one.
  std::optional<RunPlan> m_selectionPlan;
  // The index of the first end of the picture, or -1 when there is none.
  std::int32_t m_nEndIndex = -1;
  RepeatFieldTexts m_fieldTexts = REPEAT_FIELD_START_TEXTS;
  std::optional<RepeatParameters> m_request;
  std::optional<PreviewCopies> m_preview;
  bool m_bPreviewWorkedOut = false;
  std::string m_information;
  std::string m_readFailure;
  bool m_bSaved = true;
  std::optional<std::int32_t> m_nJustMade;
  CRequestProgress* m_pProgress = nullptr;
  std::vector<CDocView*> m_views;
};
