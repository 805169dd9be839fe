// The picture chooser's rules without its window: the lines and notes of
// readable and unreadable pictures, the thumbnail as the renderer draws it,
// and what Open does with each selection.

#include "ui/picture_chooser_rules.h"

#include <gtest/gtest.h>

#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "tests/support/game_fixtures.h"

namespace {

GamePictureEntry Entry(std::int32_t nNumber, std::int32_t nSize, const char* vol, bool bPacked, const char* reason) {
  GamePictureEntry entry;
  entry.nNumber = nNumber;
  entry.nSize = nSize;
  entry.volFileName = vol;
  entry.bPacked = bPacked;
  entry.reason = reason;
  return entry;
}

TEST(PictureChooserRulesTest, LinesAndNotesGiveNumberSizeAndVolFileOrWhyNot) {
  const char* const LZW = "it is stored with LZW compression, which Quorvel does not read for a picture";
  const struct {
    GamePictureEntry entry;
    const char* line;
    const char* note;
  } cases[] = {
      {Entry(12, 2922, "VOL.0", false, ""), "12: 2,922 bytes, VOL.0", "Picture 12: 2,922 bytes in VOL.0."},
      {Entry(0, 1, "vol.1", false, ""), "0: 1 byte, vol.1", "Picture 0: 1 byte in vol.1."},
      {Entry(7, 65535, "KQ4VOL.2", true, ""), "7: 65,535 bytes, KQ4VOL.2",
       "Picture 7: 65,535 bytes in KQ4VOL.2, stored packed."},
      {Entry(9, 800, "KQ4VOL.1", false, LZW), "9: 800 bytes, KQ4VOL.1, cannot be read: it is stored with LZW compression, "
                                              "which Quorvel does not read for a picture",
       "Picture 9 cannot be read: it is stored with LZW compression, which Quorvel does not read for a picture."},
      {Entry(3, 0, "VOL.4", false, "VOL.4 is missing"), "3: VOL.4, cannot be read: VOL.4 is missing",
       "Picture 3 cannot be read: VOL.4 is missing."},  // no size known
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPictureChoiceLine(c.entry), c.line);
    EXPECT_EQ(FormatPictureChoiceNote(c.entry), c.note);
  }
  EXPECT_EQ(FormatPictureChoiceNote(Entry(4, 64, "XYVOL.0", true, ""), "its packed data ends before the 64 bytes it expands to"),
            "Picture 4 cannot be read: its packed data ends before the 64 bytes it expands to.");
  EXPECT_EQ(FormatPictureChooserTitle("mygame"), "Open Picture - mygame");
}

TEST(PictureChooserRulesTest, OpenTakesAReadablePictureAndRefusesAnUnreadableOne) {
  const std::vector<GamePictureEntry> pictures = {Entry(1, 6, "VOL.0", false, ""),
                                                  Entry(2, 0, "VOL.3", false, "VOL.3 is missing"),
                                                  Entry(5, 8, "VOL.1", false, "")};
  const struct {
    std::int32_t nLine;
    std::optional<std::int32_t> nNumber;
    const char* refusal;
  } cases[] = {
      {0, 1, ""},
      {2, 5, ""},
      {1, std::nullopt, "Picture 2 cannot be read: VOL.3 is missing."},
      {-1, std::nullopt, ""},  // no line selected
      {3, std::nullopt, ""},   // past the last line
  };
  for (const auto& c : cases) {
    const PictureChoice choice = ChoosePictureLine(pictures, c.nLine);
    EXPECT_EQ(choice.nNumber, c.nNumber) << c.nLine;
    EXPECT_EQ(choice.refusal, c.refusal) << c.nLine;
  }
}

TEST(PictureChooserRulesTest, TheThumbnailIsTheVisualScreenAsTheRendererDrawsIt) {
  CTempFolder folder;
  const std::string game = WriteSmallGame(folder, "game", 3, true);
  CAgiGame opened;
  ASSERT_TRUE(opened.Open(game));
  for (const std::int32_t nNumber : {1, 2, 5}) {
    SCOPED_TRACE(nNumber);
    CPicCommandList list;
    ASSERT_TRUE(opened.LoadPicture(nNumber, list));
    PictureScreens screens;
    RenderPicture(list, screens);
    const PictureThumbnail thumbnail = DrawPictureThumbnail(opened, nNumber);
    EXPECT_EQ(thumbnail.reason, "");
    EXPECT_EQ(thumbnail.image.nWidth, SCREEN_WIDTH);
    EXPECT_EQ(thumbnail.image.nHeight, SCREEN_HEIGHT);
    EXPECT_EQ(thumbnail.image.indices, std::vector<std::uint8_t>(screens.visual.begin(), screens.visual.end()));
  }
  // A picture whose record went missing since the game was opened: black, with the reason.
  std::filesystem::remove(SmallGameVolPath(game, 3, 1));
  const PictureThumbnail missing = DrawPictureThumbnail(opened, 5);
  EXPECT_NE(missing.reason.find("XYVOL.1"), std::string::npos) << missing.reason;
  EXPECT_EQ(missing.image.indices, std::vector<std::uint8_t>(SCREEN_PIXELS, 0));
  EXPECT_EQ(PictureThumbnailScale().x, 2);
  EXPECT_EQ(PictureThumbnailScale().y, 1);
}

}  // namespace
