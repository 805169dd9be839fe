#pragma once
// quorvel-render's work on a game: one picture read out of it by number, the
// check that no output would overwrite one of its files, and --all, which
// draws every picture the game lists into a folder with a page that shows them.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "render_tool/render_options.h"

class CPicCommandList;

// Picture nNumber of the game at gamePath (its folder or a directory file).
// False, with a one-line reason in error, when it cannot be read.
bool LoadGamePicture(const std::string& gamePath, std::int32_t nNumber, CPicCommandList& list, std::string& error);

// False, with a one-line refusal, when an output is one of the game's
// directory or VOL files; empty outputs are skipped.
bool CheckOutputsSpareTheGame(const std::string& gamePath, std::span<const std::string* const> outputs,
                              std::string& error);

// The file names --all gives picture nNumber's screens: "picture.012.visual.png".
std::string AllPicturesImageName(std::int32_t nNumber, const char* screen);

// --all: picture.NNN.visual.png and picture.NNN.priority.png of every picture
// the game lists, then index.html, into options.allFolder (made when it is
// missing). A picture that cannot be read, or stops early, adds a warning and
// its reason on the page. False, with a one-line reason, when the game cannot
// be read or a file cannot be written; the files written before stay.
bool RenderAllGamePictures(const RenderOptions& options, std::string& error, std::vector<std::string>& warnings);
