#include "repeat_tool/tool_picture.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "command_line/picture_reading.h"
#include "command_line/tool_main.h"
#include "document/game_picture_source.h"
#include "document/picture_doc.h"
#include "document/picture_file_source.h"
#include "model/picture_ending.h"
#include "repeat_tool/dry_run_source.h"
#include "system/exceptions.h"
#include "system/path_text.h"

namespace {

// Open's outcome, and why the document found no picture, as its Information text says it.
bool OpenSource(CPictureDoc& document, std::unique_ptr<CPictureSource> pSource, const char* toolName,
                const std::string& path, std::int32_t nPicture, bool bWriteNothing) {
  if (bWriteNothing) pSource = std::make_unique<CDryRunSource>(std::move(pSource));
  DocOutcome outcome;
  try {
    outcome = document.Open(std::move(pSource));
  } catch (const CException& exception) {
    ReportFailure(toolName, FormatReadFailure(NamePicture(path, nPicture), exception.GetErrorMessage()));
    return false;
  }
  // The guidance of an opened picture is not the tool's to print.
  PrintToolOutcome(toolName, outcome, false);
  if (document.GetReadFailure().empty()) return true;
  // A name the system refuses is no folder, and no reason to give up the document's words.
  std::error_code error;
  const bool bGameFolder = nPicture < 0 && std::filesystem::is_directory(PathOfText(path), error);
  ReportFailure(toolName,
                document.GetReadFailure() + (bGameFolder ? " A game's picture is taken with --picture N." : ""));
  return false;
}

}  // namespace

bool OpenToolPicture(CPictureDoc& document, const char* toolName, const std::string& path, std::int32_t nPicture,
                     bool bWriteNothing) {
  if (nPicture < 0) {
    return OpenSource(document, std::make_unique<CPictureFileSource>(path), toolName, path, nPicture, bWriteNothing);
  }
  std::string refusal;
  std::unique_ptr<CGamePictureSource> pSource = MakeGamePictureSource(path, nPicture, refusal);
  if (pSource == nullptr) {
    ReportFailure(toolName, refusal);
    return false;
  }
  return OpenSource(document, std::move(pSource), toolName, path, nPicture, bWriteNothing);
}

int PrintToolOutcome(const char* toolName, const DocOutcome& outcome, bool bInformation,
                     std::string (*optionOf)(RepeatField)) {
  int nStatus = outcome.IsRefused() ? EXIT_FAILED : 0;
  for (const DocMessage& message : outcome.messages) {
    switch (message.kind) {
      case DocMessageKind::refusal:
        ReportFailure(toolName, outcome.focusField && optionOf
                                    ? message.text + " (" + optionOf(*outcome.focusField) + ")"
                                    : message.GetLine());
        break;
      case DocMessageKind::notice:
        ReportWarning(toolName, message.GetLine());
        break;
      case DocMessageKind::information:
        if (bInformation && PrintText(message.text + "\n") != 0) nStatus = EXIT_FAILED;
        break;
    }
  }
  return nStatus;
}

bool IsEmptyPicture(const CPictureDoc& document) { return ExaminePictureEnding(document.GetCommandList()).bEmpty; }

std::string DescribeMissingLines(const CPictureDoc& document, const std::string& path, std::int32_t nPicture,
                                 std::int32_t nFirstLine, std::int32_t nLastLine, const char* verb) {
  const std::int32_t nLines = document.GetListedLineCount();
  const std::string first = std::to_string(nFirstLine);
  const std::string name = NamePicture(path, nPicture);
  if (IsEmptyPicture(document)) return name + " is empty; it has no line " + first + " to " + verb;
  const std::string missing = nFirstLine == nLastLine
                                  ? name + " has no line " + first
                                  : name + " has no lines " + first + " to " + std::to_string(nLastLine);
  if (nLines == 0) return missing + ": its command list is empty";
  return missing + ": its command list has lines 0 to " + std::to_string(nLines - 1);
}

