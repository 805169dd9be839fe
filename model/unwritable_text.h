#pragma once
// The refusal of a save whose file cannot be opened for writing: one text
// for a picture file and for a game's files alike. It names no file; where
// no box shows it, the line beside it does.

constexpr const char* CANNOT_WRITE_TEXT = "Unable to open file for writing";
