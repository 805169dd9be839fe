#pragma once
// What Open and the command line open, without a window: the chooser's
// filter entries, where a chooser starts and with which entry, and whether a
// path stands for a game or a picture file.

#include <cstddef>
#include <optional>
#include <string>

// The two entries of old, then the games.
inline constexpr const char* OPEN_FILE_FILTER =
    "AGI Picture Resources (picture*.*)|picture*.*|All Files (*.*)|*.*|AGI Games (*dir)|*dir||";
// The names the AGI Games entry matches, as the chooser matches them: in any
// case, for games copied from DOS have upper-case names.
inline constexpr const char* GAME_DIRECTORY_PATTERN = "*dir";
// The places in OPEN_FILE_FILTER (from 0) of the picture files and of the games.
inline constexpr std::size_t OPEN_FILTER_PICTURES = 0;
inline constexpr std::size_t OPEN_FILTER_GAMES = 2;

// The folder Open and Export Image start in, for the picture file or game open
// in openFolder: that folder, or the nearest one above it that still exists.
// Empty, which leaves it to the chooser, while nothing is open.
std::string ChooserStartFolder(const std::string& openFolder);

// The entry Open starts with: the one last chosen when Open opened something
// (chosenLast); before that the games while a game is open, else the pictures.
std::size_t OpenFilterIndex(std::optional<std::size_t> chosenLast, bool bGameOpen);

enum class OpenKind { pictureFile, game };

// A folder, or a file whose name the AGI Games entry matches (LOGDIR, PICDIR,
// VIEWDIR, SNDDIR or <ID>DIR), is a game; any other file a picture.
OpenKind ChooseOpenKind(const std::string& path, bool bIsFolder);
