// quorvel-repeat against the document driven as the dialog drives it (the
// line selected, the fields typed in, Repeat clicked), on every picture of the
// collection and on pictures inside each of its games: the list, a dry run,
// and a few requests on each picture, of one line or a run of lines, give the
// document's texts, refusals and bytes, in the tool's one-line form.
// One test per game, so that the games run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "document/command_text.h"
#include "document/game_picture_source.h"
#include "document/picture_doc.h"
#include "document/memory_texts.h"
#include "document/preview_texts.h"
#include "model/agi_game.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/program_run.h"
#include "tests/support/reference_game.h"
#include "tests/support/repeat_field_texts.h"
#include "tests/support/temp_folder.h"

#ifndef QUORVEL_REPEAT_PROGRAM
#error "QUORVEL_REPEAT_PROGRAM must name the built quorvel-repeat"
#endif
#ifndef QUORVEL_CORPUS_PICTURES_DIR
#error "QUORVEL_CORPUS_PICTURES_DIR must name the collection's pictures"
#endif
#ifndef QUORVEL_CORPUS_GAMES_DIR
#error "QUORVEL_CORPUS_GAMES_DIR must name the collection's games"
#endif

namespace {

namespace fs = std::filesystem;

// The options of the seven fields, in the fields' order, as the README names them.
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

const std::string TOOL_PREFIX = "quorvel-repeat: ";

std::string ToolLine(const std::string& message) { return TOOL_PREFIX + message + "\n"; }

// The folders directly inside root, by name.
std::vector<std::string> ListFolders(const fs::path& root) {
  std::vector<std::string> folders;
  if (!fs::is_directory(root)) return folders;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.is_directory()) folders.push_back(entry.path().filename().string());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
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

// A picture file, or picture nPicture of the game in the folder path.
struct PictureAt {
  std::string path;
  std::int32_t nPicture = -1;
};

std::vector<std::string> ArgumentsOf(const PictureAt& at, std::vector<std::string> request) {
  std::vector<std::string> arguments = {at.path};
  if (at.nPicture >= 0) arguments.insert(arguments.end(), {"--picture", std::to_string(at.nPicture)});
  arguments.insert(arguments.end(), request.begin(), request.end());
  return arguments;
}

std::vector<std::string> ArgumentsOf(const PictureAt& at, Lines lines, const RepeatFieldTexts& texts) {
  std::vector<std::string> request = {"--command", std::to_string(lines.nFirst)};
  if (lines.nCount > 1) request = {"--commands", request[1] + "-" + std::to_string(lines.nFirst + lines.nCount - 1)};
  for (std::size_t i = 0; i < REPEAT_FIELD_COUNT; ++i) request.insert(request.end(), {FIELD_OPTIONS[i], texts[i]});
  return ArgumentsOf(at, request);
}

// Every byte of the picture's file, or of each file of its game.
std::map<std::string, Bytes> ContentsOf(const PictureAt& at) {
  if (at.nPicture < 0) return {{"", ReadFileBytes(at.path)}};
  return ReadAllFiles(at.path);
}

// The document on the picture as the dialog leaves it after Open.
class COpenDocument {
public:
  explicit COpenDocument(const PictureAt& at) {
    if (at.nPicture < 0) {
      m_document.OpenFile(at.path);
      return;
    }
    std::string refusal;
    std::unique_ptr<CGamePictureSource> pSource = MakeGamePictureSource(at.path, at.nPicture, refusal);
    if (pSource) m_document.Open(std::move(pSource));
  }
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

// The run selected and the fields typed in, in the dialog's order; nullopt
// while Repeat is offered, else the document's guidance, which the tool says
// instead as its one line.
std::optional<Shown> SelectAndFillIn(CPictureDoc& document, Lines lines, const RepeatFieldTexts& texts) {
  EXPECT_TRUE(document.SelectRun(lines.nFirst, lines.nCount));
  SetRepeatFields(document, texts);
  if (!document.CanRepeatSelection()) return Shown{1, "", ToolLine(document.GetInformation())};
  return std::nullopt;
}

// The document's preview, as the picture window's status bar words it.
Shown DryRunWithDocument(const PictureAt& at, Lines lines, const RepeatFieldTexts& texts) {
  COpenDocument document(at);
  if (std::optional<Shown> refusal = SelectAndFillIn(*document, lines, texts)) return *refusal;
  EXPECT_TRUE(document->GetRequest().has_value()) << "a dry run of a request the fields refuse";
  const std::int64_t nSize = document->GetCommandList().GetByteSize();
  const PreviewTexts preview = DescribePreview(document->GetPreview(), nSize);
  const MemoryTexts memory = DescribeInterpreterMemory(document->GetPreview(), nSize, document->GetInterpreterRoom());
  return {0, preview.copies + "\n" + preview.size + "\n" + memory.line + "\n", ""};
}

// Repeat as the button does it: the document's own answer, the fault of the
// first field that fails it, or the Information text with the boxes of its outcome.
struct RepeatAnswer {
  std::optional<Shown> refusal;
  std::optional<std::string> fieldFault;
  Shown shown;
};

RepeatAnswer RepeatWithDocument(const PictureAt& at, Lines lines, const RepeatFieldTexts& texts) {
  COpenDocument document(at);
  if (std::optional<Shown> refusal = SelectAndFillIn(*document, lines, texts)) return {refusal, std::nullopt, {}};
  const DocOutcome outcome = document->Repeat(nullptr);
  if (outcome.focusField) return {std::nullopt, outcome.messages.front().text, {}};
  Shown shown{document->IsSaved() ? 0 : 1, document->GetInformation() + "\n", ""};
  for (const DocMessage& message : outcome.messages) {
    if (message.kind == DocMessageKind::refusal) shown.standardError += ToolLine(message.GetLine());
    if (message.kind == DocMessageKind::notice) shown.standardError += ToolLine("warning: " + message.text);
  }
  return {std::nullopt, std::nullopt, shown};
}

// The tool's words for a field that fails: the document's message, then the option that set the field.
void ExpectFieldFault(const Shown& tool, const std::string& message) {
  EXPECT_EQ(tool.nExitStatus, 1);
  EXPECT_EQ(tool.standardOutput, "");
  EXPECT_TRUE(tool.standardError.starts_with(TOOL_PREFIX + message + " (--") && tool.standardError.ends_with(")\n") &&
              tool.standardError.find('\n') == tool.standardError.size() - 1)
      << tool << " for " << message;
}

// The tool works on one copy of each picture and the document on another.
class CRepeatAgainstDocument {
protected:
  Shown RunTool(const std::vector<std::string>& arguments) {
    const ProgramResult result = RunProgram(QUORVEL_REPEAT_PROGRAM, arguments, m_capture.GetPath());
    return {result.nExitStatus, result.standardOutput, result.standardError};
  }

  void ExpectSameRepeat(Lines lines, const RepeatFieldTexts& texts) {
    SCOPED_TRACE("lines " + std::to_string(lines.nFirst) + " (" + std::to_string(lines.nCount) + "), x offset " +
                 texts[0] + ", y offset " + texts[1]);
    const Shown tool = RunTool(ArgumentsOf(m_toolCopy, lines, texts));
    const RepeatAnswer document = RepeatWithDocument(m_documentCopy, lines, texts);
    if (document.fieldFault) {
      ExpectFieldFault(tool, *document.fieldFault);
    } else {
      EXPECT_EQ(tool, document.refusal ? *document.refusal : document.shown);
    }
    EXPECT_TRUE(ContentsOf(m_toolCopy) == ContentsOf(m_documentCopy)) << "the saved pictures differ";
  }

  // The list, a dry run and Repeat on the first line that can be repeated,
  // then the nTurn-th of the other requests.
  void CheckCopies(std::size_t nTurn) {
    COpenDocument document(m_documentCopy);
    if (!document->IsOpen() || !document->GetReadFailure().empty()) {
      EXPECT_EQ(RunTool(ArgumentsOf(m_toolCopy, {"--list"})).nExitStatus, 1);
      return;
    }
    EXPECT_EQ(RunTool(ArgumentsOf(m_toolCopy, {"--list"})), (Shown{0, ListOf(*document), ""}));
    const std::int32_t nRepeatable = FindRepeatableLine(*document);
    if (nRepeatable >= 0) {
      const std::map<std::string, Bytes> before = ContentsOf(m_toolCopy);
      std::vector<std::string> dryRun = ArgumentsOf(m_toolCopy, {nRepeatable, 1}, FIRST_REQUEST);
      dryRun.push_back("--dry-run");
      EXPECT_EQ(RunTool(dryRun), DryRunWithDocument(m_documentCopy, {nRepeatable, 1}, FIRST_REQUEST));
      EXPECT_TRUE(ContentsOf(m_toolCopy) == before) << "the dry run wrote the picture";
      ExpectSameRepeat({nRepeatable, 1}, FIRST_REQUEST);
    }
    const std::int32_t nLines = COpenDocument(m_documentCopy)->GetListedLineCount();
    if (nLines == 0) return;
    // Every other turn is a run of three lines, where the list has them.
    const std::int32_t nCount = nTurn % 2 == 1 && nLines >= 3 ? 3 : 1;
    const auto nFirst = static_cast<std::int32_t>(nTurn * 7919 % static_cast<std::size_t>(nLines - nCount + 1));
    ExpectSameRepeat({nFirst, nCount}, OTHER_REQUESTS[nTurn / 2 % std::size(OTHER_REQUESTS)]);
  }

  CTempFolder m_toolFolder;
  CTempFolder m_documentFolder;
  CTempFolder m_capture;
  PictureAt m_toolCopy;
  PictureAt m_documentCopy;
};

class RepeatCorpusTest : public CRepeatAgainstDocument, public ::testing::TestWithParam<std::string> {};

TEST_P(RepeatCorpusTest, TheToolGivesTheDocumentsTextsAndBytes) {
  const std::vector<fs::path> pictures = ListPictures(GetParam());
  ASSERT_FALSE(pictures.empty()) << "no pictures in " << GetParam();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(pictures[i].string());
    const Bytes original = ReadFileBytes(pictures[i].string());
    m_toolCopy = {m_toolFolder.Write("picture", original)};
    m_documentCopy = {m_documentFolder.Write("picture", original)};
    CheckCopies(i);
  }
}

// The first pictures of the game that can be read, each in fresh copies of the game.
constexpr std::size_t GAME_PICTURES_CHECKED = 2;

class RepeatGameCorpusTest : public CRepeatAgainstDocument, public ::testing::TestWithParam<std::string> {};

TEST_P(RepeatGameCorpusTest, TheToolGivesTheDocumentsTextsAndBytesInsideTheGame) {
  const std::string game = (fs::path(QUORVEL_CORPUS_GAMES_DIR) / GetParam()).string();
  CAgiGame opened;
  ASSERT_TRUE(opened.Open(game)) << game;
  std::size_t nChecked = 0;
  for (const GamePictureEntry& entry : opened.GetPictures()) {
    if (!entry.IsReadable() || nChecked == GAME_PICTURES_CHECKED) continue;
    SCOPED_TRACE("picture " + std::to_string(entry.nNumber) + " of " + game);
    m_toolCopy = {CopyGame(game, m_toolFolder, GetParam() + std::to_string(nChecked)), entry.nNumber};
    m_documentCopy = {CopyGame(game, m_documentFolder, GetParam() + std::to_string(nChecked)), entry.nNumber};
    CheckCopies(nChecked++);
  }
  EXPECT_GT(nChecked, 0u) << "no picture of " << game << " can be read";
}

std::string TestNameOf(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
  return name;
}

// A collection without pictures or games leaves the tests above uninstantiated, which fails the run too.
INSTANTIATE_TEST_SUITE_P(Collection, RepeatCorpusTest, ::testing::ValuesIn(ListFolders(QUORVEL_CORPUS_PICTURES_DIR)),
                         TestNameOf);
INSTANTIATE_TEST_SUITE_P(Collection, RepeatGameCorpusTest, ::testing::ValuesIn(ListFolders(QUORVEL_CORPUS_GAMES_DIR)),
                         TestNameOf);

TEST(RepeatCollectionTest, HoldsPicturesAndGames) {
  EXPECT_FALSE(ListFolders(QUORVEL_CORPUS_PICTURES_DIR).empty()) << QUORVEL_CORPUS_PICTURES_DIR;
  EXPECT_FALSE(ListFolders(QUORVEL_CORPUS_GAMES_DIR).empty()) << QUORVEL_CORPUS_GAMES_DIR;
}

}  // namespace
