// quorvel-repeat against the document driven as the dialog drives it, on
// every picture of the collection: the list, a dry run, and a few requests
// on each picture, of one line or a run of lines, give the same texts, the
// same refusals and the same bytes. One test per game, so that the games run
// side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "document/command_text.h"
#include "document/picture_doc.h"
#include "document/preview_texts.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/program_run.h"
#include "tests/support/repeat_field_texts.h"
#include "tests/support/temp_folder.h"

#ifndef QUORVEL_REPEAT_PROGRAM
#error "QUORVEL_REPEAT_PROGRAM must name the built quorvel-repeat"
#endif
#ifndef QUORVEL_CORPUS_PICTURES_DIR
#error "QUORVEL_CORPUS_PICTURES_DIR must name the collection's pictures"
#endif

namespace {

namespace fs = std::filesystem;

const std::array<const char*, REPEAT_FIELD_COUNT> FIELD_OPTIONS = {
    "--x-offset", "--y-offset", "--min-x", "--max-x", "--min-y", "--max-y", "--max-repetitions"};

// The first request goes to the first line that can be repeated; the others
// take turns, one per picture, on a line or a run of three lines picked from
// the whole list: copies that wrap round past the preview's cap, a small
// rectangle, and two faults.
const RepeatFieldTexts FIRST_REQUEST = {"7", "3", "0", "159", "0", "167", "1000"};
const RepeatFieldTexts OTHER_REQUESTS[] = {
    {"128", "0", "0", "159", "0", "167", "12000"},
    {"-3", "-2", "5", "150", "10", "160", "40"},
    {"0", "0", "0", "159", "0", "167", "1000"},
    {"9", "0", "0", "200", "0", "167", "10"},
};

struct Shown {
  int nExitStatus = 0;
  std::string standardOutput;
  std::string standardError;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  return out << "status " << shown.nExitStatus << ", output " << testing::PrintToString(shown.standardOutput)
             << ", errors " << testing::PrintToString(shown.standardError);
}

std::string ToolLine(const std::string& message) { return "quorvel-repeat: " + message + "\n"; }

std::vector<std::string> ListGames() {
  std::vector<std::string> games;
  if (!fs::is_directory(QUORVEL_CORPUS_PICTURES_DIR)) return games;
  for (const auto& entry : fs::directory_iterator(QUORVEL_CORPUS_PICTURES_DIR)) {
    if (entry.is_directory()) games.push_back(entry.path().filename().string());
  }
  std::sort(games.begin(), games.end());
  return games;
}

std::vector<fs::path> ListPictures(const std::string& game) {
  std::vector<fs::path> pictures;
  for (const auto& entry : fs::directory_iterator(fs::path(QUORVEL_CORPUS_PICTURES_DIR) / game)) {
    if (entry.is_regular_file() && entry.path().filename().string().starts_with("picture.")) {
      pictures.push_back(entry.path());
    }
  }
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// The lines to repeat: one, or a run.
struct Lines {
  std::int32_t nFirst;
  std::int32_t nCount;
};

std::vector<std::string> ArgumentsOf(const std::string& path, Lines lines, const RepeatFieldTexts& texts) {
  std::vector<std::string> arguments = {path, "--command", std::to_string(lines.nFirst)};
  if (lines.nCount > 1) {
    arguments[1] = "--commands";
    arguments[2] += "-" + std::to_string(lines.nFirst + lines.nCount - 1);
  }
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) arguments.insert(arguments.end(), {FIELD_OPTIONS[i], texts[i]});
  return arguments;
}

// The document on the file as the dialog leaves it after Open.
class COpenDocument {
public:
  explicit COpenDocument(const std::string& path) { m_document.OpenFile(path); }
  CPictureDoc& operator*() { return m_document; }
  CPictureDoc* operator->() { return &m_document; }

private:
  CPictureDoc m_document;
};

std::string ListOf(CPictureDoc& document) {
  std::string list;
  for (std::int32_t nLine = 0; nLine < document.GetListedLineCount(); ++nLine) {
    list += std::to_string(nLine) + "\t" + FormatCommandLine(*document.GetListedCommand(nLine)) + "\n";
  }
  return list;
}

std::int32_t FindRepeatableLine(CPictureDoc& document) {
  for (std::int32_t nLine = 0; nLine < document.GetListedLineCount(); ++nLine) {
    if (document.Select(nLine) && document.CanRepeatSelection()) return nLine;
  }
  return -1;
}

// The line selected and the fields typed in; nullopt while Repeat is offered,
// else what the tool says instead.
std::optional<Shown> Request(CPictureDoc& document, Lines lines, const RepeatFieldTexts& texts) {
  SetRepeatFields(document, texts);
  document.SelectRun(lines.nFirst, lines.nCount);
  if (!document.CanRepeatSelection()) return Shown{1, "", ToolLine(document.GetInformation())};
  return std::nullopt;
}

Shown FieldFault(const std::string& message, RepeatField field) {
  return {1, "", ToolLine(message + " (" + FIELD_OPTIONS[IndexOf(field)] + ")")};
}

Shown DryRunWithDocument(const std::string& path, Lines lines, const RepeatFieldTexts& texts) {
  COpenDocument document(path);
  if (std::optional<Shown> refusal = Request(*document, lines, texts)) return *refusal;
  const RepeatValidation validation = ValidateRepeatFields(document->GetFieldTexts());
  if (const auto* pFailure = std::get_if<RepeatFieldFailure>(&validation)) {
    return FieldFault(pFailure->message, pFailure->field);
  }
  const PreviewTexts preview = DescribePreview(document->GetPreview(), document->GetCommandList().GetByteSize());
  return {0, preview.copies + "\n" + preview.size + "\n", ""};
}

// Repeat as the button does it: the Information text, and the boxes shown during and after it.
Shown RepeatWithDocument(const std::string& path, Lines lines, const RepeatFieldTexts& texts) {
  const CMessageBoxRecorder boxes;
  COpenDocument document(path);
  if (std::optional<Shown> refusal = Request(*document, lines, texts)) return *refusal;
  const DocOutcome outcome = document->Repeat(nullptr);
  if (outcome.focusField) return FieldFault(outcome.messages.front(), *outcome.focusField);
  Shown shown{document->IsSaved() ? 0 : 1, document->GetInformation() + "\n", ""};
  for (const std::string& box : boxes.GetTexts()) shown.standardError += ToolLine(box);
  for (const std::string& message : outcome.messages) shown.standardError += ToolLine("warning: " + message);
  return shown;
}

class RepeatCorpusTest : public ::testing::TestWithParam<std::string> {
protected:
  Shown RunTool(const std::vector<std::string>& arguments) {
    const ProgramResult result = RunProgram(QUORVEL_REPEAT_PROGRAM, arguments, m_capture.GetPath());
    return {result.nExitStatus, result.standardOutput, result.standardError};
  }

  // The tool on one copy and the document on another, then both copies compared.
  void ExpectSameRepeat(Lines lines, const RepeatFieldTexts& texts) {
    SCOPED_TRACE("lines " + std::to_string(lines.nFirst) + " (" + std::to_string(lines.nCount) + "), x offset " +
                 texts[0] + ", y offset " + texts[1]);
    EXPECT_EQ(RunTool(ArgumentsOf(m_toolCopy, lines, texts)), RepeatWithDocument(m_documentCopy, lines, texts));
    EXPECT_TRUE(ReadFileBytes(m_toolCopy) == ReadFileBytes(m_documentCopy)) << "the saved pictures differ";
  }

  void CheckPicture(const fs::path& picture, std::size_t nPicture) {
    SCOPED_TRACE(picture.string());
    const Bytes original = ReadFileBytes(picture.string());
    m_folder.Write("tool", original);
    m_folder.Write("document", original);
    COpenDocument document(m_documentCopy);
    if (!document->IsPictureRead()) {
      EXPECT_EQ(RunTool({m_toolCopy, "--list"}).nExitStatus, 1);
      return;
    }
    EXPECT_EQ(RunTool({m_toolCopy, "--list"}), (Shown{0, ListOf(*document), ""}));
    const std::int32_t nRepeatable = FindRepeatableLine(*document);
    if (nRepeatable >= 0) {
      std::vector<std::string> dryRun = ArgumentsOf(m_toolCopy, {nRepeatable, 1}, FIRST_REQUEST);
      dryRun.push_back("--dry-run");
      EXPECT_EQ(RunTool(dryRun), DryRunWithDocument(m_documentCopy, {nRepeatable, 1}, FIRST_REQUEST));
      EXPECT_TRUE(ReadFileBytes(m_toolCopy) == original) << "the dry run wrote the picture";
      ExpectSameRepeat({nRepeatable, 1}, FIRST_REQUEST);
    }
    const std::int32_t nLines = COpenDocument(m_documentCopy)->GetListedLineCount();
    if (nLines == 0) return;
    // Every other picture gets a run of three lines, where its list has them.
    const std::int32_t nCount = nPicture % 2 == 1 && nLines >= 3 ? 3 : 1;
    const auto nFirst = static_cast<std::int32_t>(nPicture * 7919 % static_cast<std::size_t>(nLines - nCount + 1));
    ExpectSameRepeat({nFirst, nCount}, OTHER_REQUESTS[nPicture / 2 % std::size(OTHER_REQUESTS)]);
  }

  CTempFolder m_folder;
  CTempFolder m_capture;
  std::string m_toolCopy = m_folder.PathOf("tool");
  std::string m_documentCopy = m_folder.PathOf("document");
};

TEST_P(RepeatCorpusTest, TheToolGivesTheDocumentsTextsAndBytes) {
  const std::vector<fs::path> pictures = ListPictures(GetParam());
  for (std::size_t i = 0; i < pictures.size(); ++i) CheckPicture(pictures[i], i);
}

INSTANTIATE_TEST_SUITE_P(Collection, RepeatCorpusTest, ::testing::ValuesIn(ListGames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RepeatCorpusTest);

}  // namespace
