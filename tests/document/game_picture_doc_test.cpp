// The document with a picture that lives inside a game: opening it is like
// opening a file, every request, undo and redo goes back into the game with
// nothing else of the game changed, and a save the game refuses keeps the
// list and its history and writes nothing.

#include "document/game_picture_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "document/memory_texts.h"
#include "document/picture_doc.h"
#include "model/pic_command_list.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/picture_lists.h"
#include "tests/support/repeat_field_texts.h"
#include "tests/support/saved_texts.h"

namespace {

namespace fs = std::filesystem;

const std::string NO_SELECTION = "To repeat a command, you must first select the command you wish to repeat.";

// Picture 1 of the small game is a colour and a fill at (16, 32); two copies 10 to the right.
const Bytes PICTURE_1 = {0xF0, 0x04, 0xF8, 0x10, 0x20, 0xFF};
const Bytes TWO_COPIES = {0xF0, 0x04, 0xF8, 0x10, 0x20, 0xF8, 0x1A, 0x20, 0xF8, 0x24, 0x20, 0xFF};
const RepeatFieldTexts RIGHT_BY_TEN = {"10", "0", "0", "45", "0", "167", "1000"};

Bytes ListBytes(const CPictureDoc& document) { return document.GetCommandList().GetBytes(); }

class CGamePictureDocTest : public ::testing::Test {
protected:
  // Opens picture nNumber of the game through the source made from its folder.
  void OpenPicture(const std::string& folder, std::int32_t nNumber) {
    std::string refusal;
    auto pSource = MakeGamePictureSource(folder, nNumber, refusal);
    ASSERT_NE(pSource, nullptr) << refusal;
    EXPECT_EQ(refusal, "");
    EXPECT_TRUE(m_document.Open(std::move(pSource)).GetBoxTexts().empty());
  }

  DocOutcome RepeatFill() {
    EXPECT_TRUE(m_document.Select(1));
    SetRepeatFields(m_document, RIGHT_BY_TEN);
    return m_document.Repeat(nullptr);
  }

  CTempFolder m_folder;
  CPictureDoc m_document;
};

TEST_F(CGamePictureDocTest, OpensAGamePictureAsAFileWithItsGameAndNumberForName) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteSmallGame(m_folder, std::string("mygame-") + variant.name, variant.nVersion,
                                              variant.bPacked);
    OpenPicture(folder, 1);
    EXPECT_TRUE(m_document.IsOpen());
    EXPECT_EQ(ListBytes(m_document), PICTURE_1);
    EXPECT_EQ(m_document.GetListedLineCount(), 3);
    EXPECT_EQ(m_document.GetSelectedLine(), -1);
    EXPECT_EQ(m_document.GetUndoStep(), nullptr);
    EXPECT_EQ(m_document.GetInformation(), NO_SELECTION);
    const std::string name = fs::path(folder).filename().string();
    EXPECT_EQ(m_document.GetDisplayName(), name + " picture 1");
    EXPECT_EQ(m_document.GetImageName(), name + "-picture-1");
    EXPECT_EQ(m_document.GetLocation(), folder + ", picture 1");
  }
}

// Each change goes into the game at once; every other entry and record stays.
TEST_F(CGamePictureDocTest, RepeatUndoAndRedoEachSaveIntoTheGameAndNothingElse) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder = WriteSmallGame(m_folder, variant.name, variant.nVersion, variant.bPacked);
    const ReferenceSnapshot before = SnapshotEntries(folder);
    OpenPicture(folder, 1);
    const struct {
      const char* step;
      std::function<DocOutcome()> act;
      Bytes expected;
      std::string information;
    } steps[] = {
        {"repeat", [&] { return RepeatFill(); }, TWO_COPIES, "2 repetitions of the operation were created." + SAVED},
        {"undo", [&] { return m_document.Undo(); }, PICTURE_1, "The last repetition (2 copies) was undone." + SAVED},
        {"redo", [&] { return m_document.Redo(nullptr); }, TWO_COPIES,
         "The repetition (2 copies) was redone." + SAVED},
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(step.step);
      const DocOutcome outcome = step.act();
      EXPECT_EQ(outcome.messages, (std::vector<DocMessage>{{DocMessageKind::information, step.information}}));
      EXPECT_EQ(ListBytes(m_document), step.expected);
      EXPECT_EQ(ReadGamePicture(folder, 1), step.expected);
      EXPECT_EQ(m_document.GetInformation(), step.information);
      EXPECT_EQ(DescribeOtherChanges(before, SnapshotEntries(folder), 1), "");
    }
  }
}

// A picture a few bytes short of what a game holds, which two copies more push past it.
ReferenceGame GameWithABigPicture() {
  ReferenceGame game = MakeSmallGame(2);
  const Bytes big = WithFills(PICTURE_1, 21842);
  game.resources[REFERENCE_PICTURES][1] = {0, static_cast<int>(big.size()), big};
  return game;
}

// The game's refusal is the one box; the list keeps its copies and undo, and
// the undo, which fits again, saves.
TEST_F(CGamePictureDocTest, APictureTooLargeForTheGameIsRefusedInOneBoxAndCanBeUndone) {
  const std::string folder = WriteGame(m_folder, "big", GameWithABigPicture());
  const auto files = ReadAllFiles(folder);
  OpenPicture(folder, 1);
  const Bytes opened = ListBytes(m_document);
  const DocOutcome outcome = RepeatFill();
  EXPECT_EQ(outcome.GetBoxTexts(),
            std::vector<std::string>{"The picture is 65,538 bytes long. An AGI game can hold a picture of at most "
                                     "65,535 bytes. The picture was not saved into the game."});
  EXPECT_TRUE(outcome.IsRefused());
  EXPECT_EQ(m_document.GetInformation(), "2 repetitions of the operation were created." + NOT_SAVED);
  EXPECT_EQ(ListBytes(m_document).size(), opened.size() + 6);
  ASSERT_NE(m_document.GetUndoStep(), nullptr);
  EXPECT_EQ(ReadAllFiles(folder), files);

  // Saved, with only the word that the picture is above the interpreter's room.
  const DocOutcome undone = m_document.Undo();
  EXPECT_FALSE(undone.IsRefused());
  ASSERT_EQ(undone.GetBoxTexts().size(), 1u);
  EXPECT_TRUE(undone.GetBoxTexts()[0].starts_with("The picture is now 65,532 bytes long. Sierra's own AGI interpreter"))
      << undone.GetBoxTexts()[0];
  EXPECT_EQ(m_document.GetInformation(), "The last repetition (2 copies) was undone." + SAVED);
  EXPECT_EQ(ListBytes(m_document), opened);
  EXPECT_EQ(ReadAllFiles(folder), files) << "the bytes the game holds are saved unchanged";
}

// A game that cannot be written gets the file's own failure text.
// Past the room Sierra's interpreter leaves for a picture in the small game,
// and within what a game holds: saved, and the notice after the change names the limit.
TEST_F(CGamePictureDocTest, ASavedPictureAboveTheInterpretersRoomIsNamedInTheNoticeAfterTheChange) {
  ReferenceGame game = MakeSmallGame(2);
  const Bytes large = WithFills(PICTURE_1, 17000);
  game.resources[REFERENCE_PICTURES][1] = {0, static_cast<int>(large.size()), large};
  const std::string folder = WriteGame(m_folder, "large", game);
  OpenPicture(folder, 1);
  ASSERT_TRUE(m_document.GetInterpreterRoom());
  const std::int64_t nRoom = *m_document.GetInterpreterRoom();
  ASSERT_LT(nRoom, static_cast<std::int64_t>(large.size()));
  ASSERT_TRUE(m_document.Select(1));
  SetRepeatFields(m_document, RIGHT_BY_TEN);
  const DocOutcome outcome = m_document.Repeat(nullptr);
  EXPECT_FALSE(outcome.IsRefused());
  const std::vector<std::string> boxes = outcome.GetBoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], FormatInterpreterMemoryWarning(static_cast<std::int64_t>(large.size()) + 6, nRoom));
  EXPECT_EQ(boxes[0].rfind("The picture is now 51,012 bytes long. Sierra's own AGI interpreter has about ", 0), 0u);
  EXPECT_EQ(ReadGamePicture(folder, 1).size(), large.size() + 6);
}

TEST_F(CGamePictureDocTest, AReadOnlyGameRefusesTheSaveAndKeepsTheListAndHistory) {
  const std::string folder = WriteSmallGame(m_folder, "readonly", 2);
  for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry.path(), fs::perms(0444));
  const auto files = ReadAllFiles(folder);
  // Root is bound by the folder's permissions only as another user.
  if (geteuid() != 0) fs::permissions(folder, fs::perms(0555));
  const bool bRefused = RunBoundByPermissions([&] {
    std::string refusal;
    auto pSource = MakeGamePictureSource(folder, 1, refusal);
    if (pSource == nullptr) return false;
    m_document.Open(std::move(pSource));
    const DocOutcome outcome = RepeatFill();
    // The box names no file; a line without a box names the one of the game's that could not be written.
    return outcome.GetBoxTexts() == std::vector<std::string>{"Unable to open file for writing"} &&
           outcome.messages[0].file.starts_with(folder + "/") && outcome.IsRefused() &&
           m_document.GetInformation() == "2 repetitions of the operation were created." + NOT_SAVED &&
           ListBytes(m_document) == TWO_COPIES && m_document.GetUndoStep() != nullptr;
  });
  fs::permissions(folder, fs::perms(0755));
  EXPECT_TRUE(bRefused);
  EXPECT_EQ(ReadAllFiles(folder), files);
}

// A picture that another program spoils between the chooser and the open:
// the box that names the game, then the Information text, in that order.
TEST_F(CGamePictureDocTest, APictureThatCannotBeReadWhenOpenedIsRefusedInABoxAndTheInformationText) {
  const std::string folder = WriteSmallGame(m_folder, "mygame", 2);
  std::string refusal;
  auto pSource = MakeGamePictureSource(folder, 1, refusal);
  ASSERT_NE(pSource, nullptr) << refusal;
  PatchPictureRecord(folder, 2, 1, 5, {0x04});
  const DocOutcome outcome = m_document.Open(std::move(pSource));
  const std::string information = m_document.GetReadFailure();
  EXPECT_EQ(information, "mygame picture 1 could not be read as a picture: picture 1 does not begin with a command.");
  EXPECT_EQ(outcome.messages,
            (std::vector<DocMessage>{
                {DocMessageKind::refusal, "Picture 1 of mygame cannot be read: picture 1 does not begin with a command."},
                {DocMessageKind::information, information}}));
  EXPECT_EQ(m_document.GetInformation(), information);
  EXPECT_EQ(m_document.GetListedLineCount(), 0);
}

// What the command-line tools and the windows show when there is no picture to open.
TEST_F(CGamePictureDocTest, SourcesThatCannotBeMadeSayWhyInASentence) {
  const std::string folder = WriteSmallGame(m_folder, "mygame", 2);
  const std::string badSignature = WriteSmallGame(m_folder, "badsignature", 2);
  PatchPictureRecord(badSignature, 2, 2, 0, {0x34, 0x12});
  const std::string argumentFirst = WriteSmallGame(m_folder, "argumentfirst", 2);
  PatchPictureRecord(argumentFirst, 2, 1, 5, {0x04});
  fs::create_directory(m_folder.PathOf("empty"));
  const struct {
    const char* name;
    std::string path;
    std::int32_t nNumber;
    std::string refusal;
  } cases[] = {
      {"no picture of that number", folder, 3, "There is no picture 3 in mygame."},
      {"a number below zero", folder, -1, "There is no picture -1 in mygame."},
      {"a folder without a game", m_folder.PathOf("empty"), 1,
       "The game cannot be opened: " + m_folder.PathOf("empty") + " holds no AGI game: it has no PICDIR and no <ID>DIR file."},
      {"nothing there", m_folder.PathOf("missing"), 1, "The game cannot be opened: " + m_folder.PathOf("missing") + " does not exist."},
      {"a bad record signature", badSignature, 2, "Picture 2 of badsignature cannot be read: the record at offset "},
      {"an argument first", argumentFirst, 1,
       "Picture 1 of argumentfirst cannot be read: picture 1 does not begin with a command."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string refusal;
    EXPECT_EQ(MakeGamePictureSource(c.path, c.nNumber, refusal), nullptr);
    EXPECT_TRUE(refusal.starts_with(c.refusal)) << refusal;
    EXPECT_EQ(refusal.back(), '.') << refusal;
  }
  std::string refusal;
  EXPECT_NE(MakeGamePictureSource(badSignature, 1, refusal), nullptr) << "the game's other pictures still open";
}

}  // namespace

namespace {

// Another program saves picture 1 after Quorvel opened it: a Repeat, even one
// of no copy, writes nothing over it; opened again, Quorvel shows theirs.
TEST_F(CGamePictureDocTest, AGamePictureChangedUnderneathIsNotOverwritten) {
  const std::string folder = WriteSmallGame(m_folder, "mygame", 2);
  Bytes theirs;
  for (const char* maxRepetitions : {"1000", "0"}) {
    SCOPED_TRACE(maxRepetitions);
    OpenPicture(folder, 1);
    theirs = {0xF0, static_cast<std::uint8_t>(maxRepetitions[0] == '0' ? 2 : 3), 0xF8, 0x10, 0x20, 0xFF};
    CAgiGame other;
    ASSERT_TRUE(other.Open(folder));
    ASSERT_NE(other.SavePicture(1, theirs).status, GameSaveStatus::refused);
    const auto files = ReadAllFiles(folder);
    ASSERT_TRUE(m_document.Select(1));
    SetRepeatFields(m_document, RIGHT_BY_TEN);
    m_document.SetFieldText(RepeatField::MaxRepetitions, maxRepetitions);
    const std::string information =
        std::string(maxRepetitions[0] == '0' ? "0" : "2") + " repetitions of the operation were created." + NOT_SAVED;
    // The box first, then the count with the save-failure sentence.
    EXPECT_EQ(m_document.Repeat(nullptr).messages,
              (std::vector<DocMessage>{{DocMessageKind::refusal,
                                        "mygame picture 1 was changed by another program since Quorvel opened it. "
                                        "Quorvel's copies were not saved, so that the other program's work is kept; "
                                        "open the picture again to see it."},
                                       {DocMessageKind::information, information}}));
    EXPECT_EQ(m_document.GetInformation(), information);
    EXPECT_EQ(ReadAllFiles(folder), files);
  }
  OpenPicture(folder, 1);
  EXPECT_EQ(ListBytes(m_document), theirs);
  // Two Repeats in a row: the second finds the first's save, Quorvel's own.
  EXPECT_TRUE(RepeatFill().GetBoxTexts().empty());
  EXPECT_TRUE(RepeatFill().GetBoxTexts().empty());
  EXPECT_EQ(ReadGamePicture(folder, 1), ListBytes(m_document));
}

}  // namespace

namespace {

// An edit of a game's picture goes back into the game, and so does its undo.
TEST_F(CGamePictureDocTest, AnEditAndItsUndoAreSavedIntoTheGame) {
  for (const GameVariant& variant : GAME_VARIANTS) {
    SCOPED_TRACE(variant.name);
    const std::string folder =
        WriteSmallGame(m_folder, std::string("edited-") + variant.name, variant.nVersion, variant.bPacked);
    OpenPicture(folder, 1);
    ASSERT_TRUE(m_document.Select(1));
    m_document.Mirror(MirrorAxis::Horizontal, MirrorAbout::Canvas);
    EXPECT_TRUE(m_document.IsSaved()) << m_document.GetInformation();
    EXPECT_EQ(ReadGamePicture(folder, 1), (Bytes{0xF0, 0x04, 0xF8, 0x8F, 0x20, 0xFF}));
    m_document.Undo();
    EXPECT_EQ(ReadGamePicture(folder, 1), PICTURE_1);
  }
}

}  // namespace
