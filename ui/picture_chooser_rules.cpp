#include "ui/picture_chooser_rules.h"

#include <memory>

#include "model/number_text.h"
#include "model/pic_command_list.h"
#include "model/picture_renderer.h"
#include "system/exceptions.h"
#include "ui/picture_image.h"

namespace {

std::string DescribeSize(const GamePictureEntry& entry) {
  return entry.nSize > 0 ? FormatByteCount(entry.nSize) + ", " : std::string();
}

IndexedImage BlankThumbnail() {
  return {SCREEN_WIDTH, SCREEN_HEIGHT, std::vector<std::uint8_t>(SCREEN_PIXELS, 0)};
}

}  // namespace

std::string FormatPictureChooserTitle(const std::string& gameName) { return "Open Picture - " + gameName; }

std::string FormatPictureChoiceLine(const GamePictureEntry& entry) {
  const std::string line = std::to_string(entry.nNumber) + ": " + DescribeSize(entry) + entry.volFileName;
  return entry.IsReadable() ? line : line + ", cannot be read: " + entry.reason;
}

std::string FormatPictureChoiceNote(const GamePictureEntry& entry, const std::string& readFailure) {
  const std::string number = "Picture " + std::to_string(entry.nNumber);
  if (!entry.IsReadable()) return number + " cannot be read: " + entry.reason + ".";
  if (!readFailure.empty()) return number + " cannot be read: " + readFailure + ".";
  return number + ": " + FormatByteCount(entry.nSize) + " in " + entry.volFileName +
         (entry.bPacked ? ", stored packed." : ".");
}

ImageScale PictureThumbnailScale() { return PictureScaleOf(1); }

PictureThumbnail DrawPictureThumbnail(const CAgiGame& game, std::int32_t nNumber) {
  PictureThumbnail thumbnail;
  CPicCommandList list;
  try {
    if (!game.LoadPicture(nNumber, list, &thumbnail.reason)) {
      thumbnail.image = BlankThumbnail();
      return thumbnail;
    }
  } catch (const CFileException& exception) {
    thumbnail.reason = exception.GetErrorMessage();
    thumbnail.image = BlankThumbnail();
    return thumbnail;
  }
  const auto pScreens = std::make_unique<PictureScreens>();
  RenderPicture(list, *pScreens);
  thumbnail.image = PictureImageOf(*pScreens, PictureScreenChoice::Visual);
  return thumbnail;
}

PictureChoice ChoosePictureLine(const std::vector<GamePictureEntry>& pictures, std::int32_t nLine) {
  if (nLine < 0 || static_cast<std::size_t>(nLine) >= pictures.size()) return {};
  const GamePictureEntry& entry = pictures[static_cast<std::size_t>(nLine)];
  if (!entry.IsReadable()) return {std::nullopt, FormatPictureChoiceNote(entry)};
  return {entry.nNumber, {}};
}
