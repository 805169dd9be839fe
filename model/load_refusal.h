#pragma once
// Why a file gave no picture to load: it could not be opened, or it begins
// with an argument byte where a picture begins with a command.

#include <cstdint>
#include <string>

struct LoadRefusal {
  bool bNotOpened = false;
  // Why the file could not be opened, in the file layer's words; empty when it does not say.
  std::string openFailure;
  // The file's first byte, when it was opened.
  std::uint8_t firstByte = 0;
};
