#pragma once
// Counts, from an AGI game's own files, what Sierra's interpreter has loaded
// when a room loads one of its pictures, for EstimatePictureRoom. The room is
// the logic that loads or draws that picture (see ScanLogicLoads); when no
// logic names it, the game's largest logic stands in for the room. What a
// room loads is read from logic 0's and the room's own code.

#include <cstdint>
#include <optional>

#include "model/game_files.h"
#include "model/interpreter_memory.h"

// Nothing when the game's logics cannot be read: a directory or logic 0 that
// cannot be had, or version 3 logics stored compressed. Raises CFileException
// when an opened file cannot be read, CMemoryException.
std::optional<InterpreterLoad> CountInterpreterLoad(const CGameFiles& files, std::int32_t nPicture);

// EstimatePictureRoom of that count.
std::optional<std::int64_t> EstimateGamePictureRoom(const CGameFiles& files, std::int32_t nPicture);
