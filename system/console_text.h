#pragma once
// Text for the user on standard output or standard error, UTF-8 throughout:
// on a Windows console it goes out as UTF-16, so that a name in any language
// comes out right; anywhere else, and into a file or a pipe, as UTF-8 bytes.

#include <cstdio>
#include <string_view>

// False when the text could not be written in full.
bool WriteConsoleText(std::FILE* stream, std::string_view text);
// True when stream is a terminal or a console that a person watches.
bool IsConsoleStream(std::FILE* stream);
