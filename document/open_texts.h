#pragma once
// The one table of the words for a picture or a game that cannot be read:
// what Open tells in the Information field and the picture window, what the
// message boxes say, and what quorvel-repeat and quorvel-render print.

#include <cstdint>
#include <string>

#include "model/load_refusal.h"

// "it begins with the byte 0x12, ...", or why the file could not be opened:
// "the file does not exist".
std::string FormatLoadRefusal(const LoadRefusal& refusal);

// "picture.001 could not be read as a picture: " and the reason, ending in a full stop.
std::string FormatUnreadablePicture(const std::string& pictureName, const std::string& whyNot);

// "The game cannot be opened: " and the reason, ending in a full stop.
std::string FormatUnopenableGame(const std::string& reason);
// "There is no picture 12 in mygame."
std::string FormatNoGamePicture(std::int32_t nNumber, const std::string& gameName);
// "Picture 12 of mygame cannot be read: " and the reason, ending in a full stop.
std::string FormatUnreadableGamePicture(std::int32_t nNumber, const std::string& gameName, const std::string& reason);

// The clause with a full stop at its end, where it has none: the game and
// file layers give their reasons as clauses that follow a sentence's start of ours.
std::string WithFullStop(std::string clause);
