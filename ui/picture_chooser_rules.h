#pragma once
// The picture chooser's rules without the window: its title, the line of each
// picture the game lists, the note under the thumbnail, the thumbnail itself
// (the visual screen drawn by the renderer) and what Open does with the
// selected line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/agi_game.h"
#include "platform/core/scaled_image.h"

// "Open Picture - mygame"
std::string FormatPictureChooserTitle(const std::string& gameName);

// "12: 2,922 bytes, VOL.0"; one that cannot be read gives the reason behind.
std::string FormatPictureChoiceLine(const GamePictureEntry& entry);

// "Picture 12: 2,922 bytes in VOL.0, stored packed.", or why it cannot be
// read: readFailure when reading it failed although its header promised well.
std::string FormatPictureChoiceNote(const GamePictureEntry& entry, const std::string& readFailure = {});

// Each AGI pixel two screen pixels wide and one high, as at zoom 1 of the picture window.
ImageScale PictureThumbnailScale();

struct PictureThumbnail {
  IndexedImage image;  // the visual screen; all black when the picture cannot be read
  std::string reason;  // why not, when it cannot be read
};
// Reads picture nNumber and draws its visual screen. Raises CMemoryException.
PictureThumbnail DrawPictureThumbnail(const CAgiGame& game, std::int32_t nNumber);

struct PictureChoice {
  std::optional<std::int32_t> nNumber;  // the picture to open
  std::string refusal;                  // for a box, when it cannot be opened
};
// What Open does for line nLine of the list: open that picture, refuse one
// that cannot be read, or nothing while no line is selected.
PictureChoice ChoosePictureLine(const std::vector<GamePictureEntry>& pictures, std::int32_t nLine);
