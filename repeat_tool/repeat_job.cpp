#include "repeat_tool/repeat_job.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "command_line/picture_reading.h"
#include "command_line/tool_main.h"
#include "document/command_text.h"
#include "document/game_picture_source.h"
#include "document/memory_texts.h"
#include "document/picture_doc.h"
#include "document/picture_file_source.h"
#include "document/preview_texts.h"
#include "system/console_text.h"
#include "system/exceptions.h"
#include "system/memory_ceiling.h"
#include "system/interrupt_watch.h"
#include "system/path_text.h"
#include "repeat_tool/tool_progress.h"

namespace {

int Fail(const std::string& message) { return ReportFailure(REPEAT_TOOL_NAME, message); }

// The document's outcome as the dialog shows it, without a window: its boxes
// as lines on standard error, with the file a box leaves unnamed (the line
// is all the user gets), a refusal of a field followed by the option that set it, and, with bInformation, the Information text on standard
// output. EXIT_FAILED when the outcome is a refusal or cannot be printed.
int PrintOutcome(const DocOutcome& outcome, bool bInformation) {
  int nStatus = outcome.IsRefused() ? EXIT_FAILED : 0;
  for (const DocMessage& message : outcome.messages) {
    switch (message.kind) {
      case DocMessageKind::refusal:
        Fail(outcome.focusField ? message.text + " (" + GetFieldOptionName(*outcome.focusField) + ")"
                                : message.GetLine());
        break;
      case DocMessageKind::notice:
        ReportWarning(REPEAT_TOOL_NAME, message.GetLine());
        break;
      case DocMessageKind::information:
        if (bInformation && PrintText(message.text + "\n") != 0) nStatus = EXIT_FAILED;
        break;
    }
  }
  return nStatus;
}

// Open's outcome, and why the document found no picture, as its Information text says it.
bool OpenSource(CPictureDoc& document, std::unique_ptr<CPictureSource> pSource, const RepeatOptions& options) {
  DocOutcome outcome;
  try {
    outcome = document.Open(std::move(pSource));
  } catch (const CException& exception) {
    Fail(FormatReadFailure(NamePicture(options.picturePath, options.nPicture), exception.GetErrorMessage()));
    return false;
  }
  // The guidance of an opened picture is not the tool's to print.
  PrintOutcome(outcome, false);
  if (document.GetReadFailure().empty()) return true;
  const bool bGameFolder = options.nPicture < 0 && std::filesystem::is_directory(PathOfText(options.picturePath));
  Fail(document.GetReadFailure() + (bGameFolder ? " A game's picture is taken with --picture N." : ""));
  return false;
}

// The picture file, or the game's picture once the game has been found and
// the picture read, as Quorvel's own command line opens them.
bool OpenPicture(CPictureDoc& document, const RepeatOptions& options) {
  if (options.nPicture < 0) {
    return OpenSource(document, std::make_unique<CPictureFileSource>(options.picturePath), options);
  }
  std::string refusal;
  std::unique_ptr<CGamePictureSource> pSource = MakeGamePictureSource(options.picturePath, options.nPicture, refusal);
  if (pSource == nullptr) {
    Fail(refusal);
    return false;
  }
  return OpenSource(document, std::move(pSource), options);
}

int PrintList(CPictureDoc& document) {
  const std::int32_t nLines = document.GetListedLineCount();
  for (std::int32_t nLine = 0; nLine < nLines; ++nLine) {
    const std::string line = FormatCommandLine(*document.GetListedCommand(nLine));
    if (!WriteConsoleText(stdout, std::to_string(nLine) + "\t" + line + "\n")) return Fail("cannot write the list");
  }
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : Fail("cannot write the list");
}

std::string DescribeMissingLines(const CPictureDoc& document, const RepeatOptions& options) {
  const std::int32_t nLines = document.GetListedLineCount();
  const std::string first = std::to_string(options.nFirstLine);
  const std::string name = NamePicture(options.picturePath, options.nPicture);
  const std::string missing = options.nFirstLine == options.nLastLine
                                  ? name + " has no line " + first
                                  : name + " has no lines " + first + " to " + std::to_string(options.nLastLine);
  if (nLines == 0) return missing + ": its command list is empty";
  return missing + ": its command list has lines 0 to " + std::to_string(nLines - 1);
}

// The copies, the size and the interpreter's room that the picture window's status bar gives of the request.
int PrintPreview(const CPictureDoc& document) {
  if (const DocOutcome refusal = document.CheckRepeat(); refusal.IsRefused()) return PrintOutcome(refusal, false);
  const std::int64_t nSize = document.GetCommandList().GetByteSize();
  const PreviewTexts preview = DescribePreview(document.GetPreview(), nSize);
  const MemoryTexts memory = DescribeInterpreterMemory(document.GetPreview(), nSize, document.GetInterpreterRoom());
  return PrintText(preview.copies + "\n" + preview.size + "\n" + memory.line + "\n");
}

int RepeatAndSave(CPictureDoc& document) {
  // As in the window: a runaway request ends in the document's notice that
  // memory ran out, not in the system's out-of-memory killer.
  LimitMemoryToAvailable(REPEAT_TOOL_NAME);
  CInterruptWatch interrupt;
  CToolProgress progress(interrupt, IsConsoleStream(stderr));
  const DocOutcome outcome = document.Repeat(&progress);
  progress.Finish();
  const int nStatus = PrintOutcome(outcome, true);
  if (interrupt.WasInterrupted()) CInterruptWatch::EndAsInterrupted();
  return nStatus;
}

}  // namespace

int RunRepeatJob(const RepeatOptions& options) {
  CPictureDoc document;
  if (!OpenPicture(document, options)) return EXIT_FAILED;
  if (options.bList) return PrintList(document);
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) {
    document.SetFieldText(static_cast<RepeatField>(i), options.fieldTexts[i]);
  }
  // Lines further apart than any list is long are as many lines as a run can hold.
  const auto nCount = static_cast<std::int32_t>(
      std::min<std::int64_t>(INT32_MAX, std::int64_t{options.nLastLine} - options.nFirstLine + 1));
  if (!document.SelectRun(options.nFirstLine, nCount)) {
    return Fail(DescribeMissingLines(document, options));
  }
  if (options.bDryRun) return PrintPreview(document);
  return RepeatAndSave(document);
}
