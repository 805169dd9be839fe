#pragma once
// How a picture's stream of commands ends. An interpreter draws up to the
// first end-of-picture command; a stream without one is drawn to its last
// byte, and a last command that stops in the middle of a point, a colour or a
// pen loses only that incomplete group, as the renderer draws it too.

#include <cstdint>

class CPicCommandList;

struct PictureEnding {
  bool bEmpty = false;             // no command at all
  bool bHasEnd = false;            // an end-of-picture command is among the commands
  std::int32_t nLastCommand = -1;  // the index of the last command
  std::uint8_t lastOpcode = 0;
  // Without an end: the argument bytes that the last command lacks for a
  // whole group; 0 when it ends on one. With an end nothing was cut, so 0.
  std::int32_t nMissingBytes = 0;
};

// The argument bytes that a command of nCount arguments lacks to end on a
// whole group: a colour or a pen (one byte), a first point (two), a point of
// the absolute lines, the fill or the pen plot (two, or three after a splatter
// pen). A command that reads nothing lacks nothing.
std::int32_t CountMissingArgumentBytes(std::uint8_t opcode, std::int32_t nCount, std::uint8_t pen);

// A walk along the list; it changes nothing.
PictureEnding ExaminePictureEnding(const CPicCommandList& list);
