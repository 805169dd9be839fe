#pragma once
// What the windows and quorvel-repeat say of the heap that Sierra's own
// interpreter leaves for a picture (see EstimatePictureRoom): the line beside
// the size, and the notice after a save that leaves the picture above it.

#include <cstdint>
#include <optional>
#include <string>

struct PreviewCopies;

struct MemoryTexts {
  // "Interpreter memory: about 22,512 bytes free for a picture in this game"
  std::string line;
  bool bWarning = false;  // the picture, or the picture after the previewed Repeat, is above it
};

// nGameRoom: the estimate for the game that holds the picture; nothing for a
// loose picture file, which is told a conservative figure that depends on the game.
MemoryTexts DescribeInterpreterMemory(const PreviewCopies* pPreview, std::int64_t nSize,
                                      std::optional<std::int64_t> nGameRoom);

// Empty when a picture of nByteSize bytes fits the estimate nGameRoom, or does
// not fit a game at all (which the 65,535-byte limit's own texts say).
std::string FormatInterpreterMemoryWarning(std::int64_t nByteSize, std::int64_t nGameRoom);
