#include "repeat_tool/repeat_job.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "command_line/picture_reading.h"
#include "command_line/tool_main.h"
#include "document/command_text.h"
#include "document/memory_texts.h"
#include "document/picture_doc.h"
#include "document/preview_texts.h"
#include "system/console_text.h"
#include "system/exceptions.h"
#include "system/memory_ceiling.h"
#include "system/interrupt_watch.h"
#include "system/path_text.h"
#include "ui/field_typing_rule.h"
#include "repeat_tool/tool_picture.h"
#include "repeat_tool/tool_progress.h"

namespace {

int Fail(const std::string& message) { return ReportFailure(REPEAT_TOOL_NAME, message); }

std::string OptionOfField(RepeatField field) { return GetFieldOptionName(field); }

// The document's outcome as the dialog shows it, a refused field's followed by its option.
int PrintOutcome(const DocOutcome& outcome, bool bInformation) {
  return PrintToolOutcome(REPEAT_TOOL_NAME, outcome, bInformation, OptionOfField);
}

int PrintList(CPictureDoc& document, const RepeatOptions& options) {
  if (IsEmptyPicture(document)) {
    ReportWarning(REPEAT_TOOL_NAME, NamePicture(options.picturePath, options.nPicture) + " is empty; it has no commands to list");
  }
  const std::int32_t nLines = document.GetListedLineCount();
  for (std::int32_t nLine = 0; nLine < nLines; ++nLine) {
    const std::string line = FormatCommandLine(*document.GetListedCommand(nLine));
    if (!WriteConsoleText(stdout, std::to_string(nLine) + "\t" + line + "\n")) return Fail("cannot write the list");
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : Fail("cannot write the list");
}

// The copies, the size and the interpreter's room that the picture window's status bar gives of the request.
int PrintPreview(CPictureDoc& document) {
  if (const DocOutcome refusal = document.CheckRepeat(); refusal.IsRefused()) return PrintOutcome(refusal, false);
  const std::int64_t nSize = document.GetCommandList().GetByteSize();
  const PreviewTexts preview = DescribePreview(document.GetPreview(), nSize);
  const MemoryTexts memory = DescribeInterpreterMemory(document.GetPreview(), nSize, document.GetInterpreterRoom());
  return PrintText(preview.copies + "\n" + preview.size + "\n" + memory.line + "\n");
}

// A text the window's field would not take is read all the same, as a pasted
// one is; the warning says what it was read as.
void WarnOfUntypableTexts(const RepeatFieldTexts& texts) {
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) {
    const auto field = static_cast<RepeatField>(i);
    if (CanTypeIntoField(field, texts[i])) continue;
    ReportWarning(REPEAT_TOOL_NAME, std::string(GetFieldOptionName(field)) + " '" + texts[i] + "' is read as " +
                                        std::to_string(ParseFieldNumber(texts[i])) +
                                        ", a text the window's field would not let one type");
  }
}

int RepeatAndSave(CPictureDoc& document, const CInterruptWatch& interrupt) {
  // As in the window: a runaway request ends in the document's notice that
  // memory ran out, not in the system's out-of-memory killer.
  LimitMemoryToAvailable(REPEAT_TOOL_NAME);
  CToolProgress progress(interrupt, IsConsoleStream(stderr));
  const DocOutcome outcome = document.Repeat(&progress);
  progress.Finish();
  return PrintOutcome(outcome, true);
}

// pInterrupt watches for Ctrl+C when the job is a request.
int RunJob(const RepeatOptions& options, const CInterruptWatch* pInterrupt) {
  CPictureDoc document;
  if (!OpenToolPicture(document, REPEAT_TOOL_NAME, options.picturePath, options.nPicture)) return EXIT_FAILED;
  if (options.bList) return PrintList(document, options);
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) {
    document.SetFieldText(static_cast<RepeatField>(i), options.fieldTexts[i]);
  }
  // Lines further apart than any list is long are as many lines as a run can hold.
  const auto nCount = static_cast<std::int32_t>(
      std::min<std::int64_t>(INT32_MAX, std::int64_t{options.nLastLine} - options.nFirstLine + 1));
  if (!document.SelectRun(options.nFirstLine, nCount)) {
    return Fail(DescribeMissingLines(document, options.picturePath, options.nPicture, options.nFirstLine,
                                     options.nLastLine, "repeat"));
  }
  WarnOfUntypableTexts(options.fieldTexts);
  if (options.bDryRun) return PrintPreview(document);
  return RepeatAndSave(document, *pInterrupt);
}

}  // namespace

int RunRepeatJob(const RepeatOptions& options) {
  // A request watches for Ctrl+C from the start, so that an interrupt at any
  // moment before its copies are made cancels them; a list or a dry run has
  // nothing to keep and just ends.
  std::optional<CInterruptWatch> interrupt;
  if (!options.bList && !options.bDryRun) interrupt.emplace();
  const int nStatus = RunJob(options, interrupt ? &*interrupt : nullptr);
  if (interrupt && interrupt->WasInterrupted()) CInterruptWatch::EndAsInterrupted();
  return nStatus;
}
