// The interpreter's memory as the status bar and quorvel-repeat say it, and
// the notice after a save into a game that leaves a picture above it.

#include "document/memory_texts.h"

#include <gtest/gtest.h>

#include <optional>

#include "model/repetition_preview.h"

namespace {

TEST(DescribeInterpreterMemory, GivesTheRoomAndWarnsAboveIt) {
  const std::string game = " bytes free for a picture in this game";
  const std::string loose = " bytes free; it depends on the game";
  const struct {
    std::optional<std::int64_t> nAfterRepeat;  // nothing: no preview
    std::int64_t nSize;
    std::optional<std::int64_t> nGameRoom;
    MemoryTexts expected;
  } cases[] = {
      {std::nullopt, 100, 22512, {"Interpreter memory: about 22,512" + game, false}},
      {std::nullopt, 22512, 22512, {"Interpreter memory: about 22,512" + game, false}},
      {std::nullopt, 22513, 22512, {"Interpreter memory: 22,513 bytes, more than the about 22,512" + game, true}},
      {22512, 100, 22512, {"Interpreter memory: about 22,512" + game, false}},
      {22600, 100, 22512,
       {"Interpreter memory: 22,600 bytes after Repeat, more than the about 22,512" + game, true}},
      {std::nullopt, 0, 0, {"Interpreter memory: about 0" + game, false}},
      {std::nullopt, 19000, std::nullopt, {"Interpreter memory: about 20,000" + loose, false}},
      {std::nullopt, 90000, std::nullopt, {"Interpreter memory: 90,000 bytes, more than the about 20,000" + loose, true}},
      {30000, 19000, std::nullopt,
       {"Interpreter memory: 30,000 bytes after Repeat, more than the about 20,000" + loose, true}},
  };
  for (const auto& c : cases) {
    PreviewCopies preview;
    preview.nCount = 1;
    preview.nRepeatCount = 1;
    preview.nByteSizeAfterRepeat = c.nAfterRepeat.value_or(0);
    const MemoryTexts texts = DescribeInterpreterMemory(c.nAfterRepeat ? &preview : nullptr, c.nSize, c.nGameRoom);
    EXPECT_EQ(texts.line, c.expected.line);
    EXPECT_EQ(texts.bWarning, c.expected.bWarning) << c.expected.line;
  }
}

TEST(FormatInterpreterMemoryWarning, NamesTheLimitOnlyBetweenItAndWhatAGameHolds) {
  const struct {
    std::int64_t nSize;
    std::int64_t nRoom;
    const char* expected;
  } cases[] = {
      {22512, 22512, ""},
      {22513, 22512,
       "The picture is now 22,513 bytes long. Sierra's own AGI interpreter has about 22,512 bytes free for a picture "
       "in this game, so it may stop the game with \"No memory\" or draw this one wrong."},
      {65535, 0,
       "The picture is now 65,535 bytes long. Sierra's own AGI interpreter has about 0 bytes free for a picture in "
       "this game, so it may stop the game with \"No memory\" or draw this one wrong."},
      {65536, 22512, ""},  // the 65,535-byte limit says it
  };
  for (const auto& c : cases) EXPECT_EQ(FormatInterpreterMemoryWarning(c.nSize, c.nRoom), c.expected) << c.nSize;
}

}  // namespace
