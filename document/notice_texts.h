#pragma once
// The texts shown around a long or unusual request: the progress window's
// line, the one box after a request that memory cut short, and the warning
// that a picture has grown beyond what an AGI game can hold.

#include <cstdint>
#include <string>

#include "document/request_progress.h"
#include "model/walk_progress.h"

// "12,288 copies made so far. The picture is 36,870 bytes long."
std::string FormatRepeatProgress(std::int64_t nCount, std::int64_t nByteSize);
// How far a phase has got: "Saving the picture: 65,536 of 600,006 bytes
// written.", "Drawing the picture: 65,536 of 200,003 commands drawn."
std::string FormatPhaseProgress(RequestPhase phase, std::int64_t nDone, std::int64_t nTotal);

// The progress line while a save waits for another save of the same game or
// picture file: "Waiting for another save of the game to end."
const char* FormatWaitingForOtherSave(SaveTarget target);

// Empty when the picture fits into a game, else the warning with its size.
std::string FormatPictureSizeWarning(std::int64_t nByteSize);

// What a request cut short by memory tells the user after the save: how many
// copies were made. Empty when memory did not run out.
std::string FormatRepeatStopNotice(std::int32_t nCount, bool bOutOfMemory);

// The one box after a change: its notice, then the warning when the picture
// of nByteSize bytes is too large for a game. Empty when there is neither.
std::string FormatChangeNotice(const std::string& notice, std::int64_t nByteSize);
