#pragma once
// What Open tells of a file that holds no picture: why it could not be read
// as one, in the Information field and in the picture window.

#include <string>

#include "model/load_refusal.h"

// "it begins with the byte 0x12, ...", or why the file could not be opened:
// "the file does not exist".
std::string FormatLoadRefusal(const LoadRefusal& refusal);

// "picture.001 could not be read as a picture: " and the reason, ending in a full stop.
std::string FormatUnreadablePicture(const std::string& pictureName, const std::string& whyNot);

// The clause with a full stop at its end, where it has none: the game and
// file layers give their reasons as clauses that follow a sentence's start of ours.
std::string WithFullStop(std::string clause);
