#include "edit_tool/edit_job.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "command_line/tool_main.h"
#include "document/picture_doc.h"
#include "document/result_texts.h"
#include "repeat_tool/tool_picture.h"

namespace {

constexpr const char* DRY_RUN_SENTENCE = " Nothing was written: this was a dry run.";

int Fail(const std::string& message) { return ReportFailure(EDIT_TOOL_NAME, message); }

bool SelectLines(CPictureDoc& document, const EditOptions& options) {
  const auto nCount = static_cast<std::int32_t>(
      std::min<std::int64_t>(INT32_MAX, std::int64_t{options.nLastLine} - options.nFirstLine + 1));
  if (document.SelectRun(options.nFirstLine, nCount)) return true;
  Fail(DescribeMissingLines(document, options.picturePath, options.nPicture, options.nFirstLine, options.nLastLine,
                            "edit"));
  return false;
}

// The Information text; a dry run's says that nothing was written instead of the save.
int ReportChange(const CPictureDoc& document, const DocOutcome& outcome, bool bDryRun) {
  std::string information = document.GetInformation();
  const std::string saved = FormatSaveSentence(true);
  if (bDryRun && information.ends_with(saved)) {
    information.replace(information.size() - saved.size(), saved.size(), DRY_RUN_SENTENCE);
  }
  const int nPrinted = PrintText(information + "\n");
  const int nBoxes = PrintToolOutcome(EDIT_TOOL_NAME, outcome, false);
  return document.IsSaved() && nBoxes == 0 ? nPrinted : EXIT_FAILED;
}

// Both offsets of a move come from its one option.
std::string MoveOption(RepeatField /*field*/) { return "--move"; }

DocOutcome MakeEdit(CPictureDoc& document, const EditOptions& options) {
  switch (options.action) {
    case EditAction::Delete:
      return document.Delete();
    case EditAction::Move:
      document.SetFieldText(RepeatField::XOffset, options.xOffsetText);
      document.SetFieldText(RepeatField::YOffset, options.yOffsetText);
      return document.Move();
    case EditAction::Mirror:
      return document.Mirror(options.axis, options.about);
    case EditAction::CopyTo:
      break;
  }
  return {};
}

int CopyTo(CPictureDoc& document, const EditOptions& options) {
  const std::optional<CopiedRun> copied = document.Copy();
  if (!copied) return Fail(document.GetInformation());
  CPictureDoc target;
  if (!OpenToolPicture(target, EDIT_TOOL_NAME, options.targetPath, options.nTargetPicture, options.bDryRun)) {
    return EXIT_FAILED;
  }
  if (!target.Select(options.nAfterLine)) {
    return Fail(DescribeMissingLines(target, options.targetPath, options.nTargetPicture, options.nAfterLine,
                                     options.nAfterLine, "paste behind"));
  }
  const DocOutcome outcome = target.Paste(copied->clip);
  return ReportChange(target, outcome, options.bDryRun);
}

}  // namespace

int RunEditJob(const EditOptions& options) {
  CPictureDoc document;
  if (!OpenToolPicture(document, EDIT_TOOL_NAME, options.picturePath, options.nPicture, options.bDryRun)) {
    return EXIT_FAILED;
  }
  if (!SelectLines(document, options)) return EXIT_FAILED;
  if (options.action == EditAction::CopyTo) return CopyTo(document, options);
  const DocOutcome outcome = MakeEdit(document, options);
  if (outcome.focusField) return PrintToolOutcome(EDIT_TOOL_NAME, outcome, false, MoveOption);
  // A refused edit records no step; the Information text says why.
  if (!document.CanUndo()) return Fail(document.GetInformation());
  return ReportChange(document, outcome, options.bDryRun);
}
