#pragma once
// What F1 shows: how to repeat a command, in a few lines.

inline constexpr const char* QUORVEL_HELP_TEXT =
    "Repeating a command\n"
    "\n"
    "1. Click Open... and choose an AGI picture resource file.\n"
    "2. Select a line, corner, relative line or fill in the command list. The "
    "Information field says whether it can be repeated.\n"
    "3. Enter the x and y offset of each copy against the one before it "
    "(negative numbers move left or up), the rectangle that no copy may leave, "
    "and the maximum number of copies.\n"
    "4. Click Repeat. The copies go directly behind the selected command until "
    "one would leave the rectangle or the maximum is reached, and the picture "
    "is saved to its file straight away.\n"
    "\n"
    "Quit or Escape ends Quorvel; each Repeat has already saved the picture.";
