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
    "Ctrl+Z undoes the last Repeat and Ctrl+Y (or Ctrl+Shift+Z) redoes it, "
    "back to the picture as it was opened; each undo and redo saves the picture "
    "too. In the entry fields the keys keep their usual meaning. A Repeat that "
    "runs long shows its progress, with Cancel to stop it.\n"
    "\n"
    "The picture window beside this one shows the picture, blinks the pixels "
    "of the selected command and draws the copies that Repeat would make, with "
    "the rectangle they may not leave, before you click Repeat. Click a pixel "
    "there to select the command that drew it. V, P and B show the visual "
    "screen, the priority screen or both; Ctrl++ and Ctrl+- zoom. Closing the "
    "picture window hides it; F2 shows it again.\n"
    "\n"
    "Quit or Escape ends Quorvel; each Repeat has already saved the picture.";
