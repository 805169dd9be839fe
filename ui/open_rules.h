#pragma once
// What Open and the command line open, without a window: the chooser's
// filter entries, and whether a path stands for a game or a picture file.

#include <string>

// The two entries of old, then the games.
inline constexpr const char* OPEN_FILE_FILTER =
    "AGI Picture Resources (picture*.*)|picture*.*|All Files (*.*)|*.*|AGI Games (*dir)|*dir||";
// The names the AGI Games entry matches, as the chooser matches them: in any
// case, for games copied from DOS have upper-case names.
inline constexpr const char* GAME_DIRECTORY_PATTERN = "*dir";

enum class OpenKind { pictureFile, game };

// A folder, or a file whose name the AGI Games entry matches (LOGDIR, PICDIR,
// VIEWDIR, SNDDIR or <ID>DIR), is a game; any other file a picture.
OpenKind ChooseOpenKind(const std::string& path, bool bIsFolder);
