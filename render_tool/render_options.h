#pragma once
// The command line of quorvel-render: which picture to draw (a file, or a
// game's picture by number, or all of a game's), which screens to write
// where, up to which command and at what scale. Parsing is a plain
// function of the arguments, so that a table of cases tests it.

#include <span>
#include <string>

constexpr const char* RENDER_TOOL_NAME = "quorvel-render";

// The largest --scale: 160 x 168 AGI pixels become 5120 x 2688 PNG pixels.
constexpr int MAX_RENDER_SCALE = 16;

struct RenderOptions {
  std::string picturePath;
  std::string visualPath;    // empty: the visual screen is not written
  std::string priorityPath;  // empty: the priority screen is not written
  int nLastCommand = -1;     // --upto: the index of the last command drawn; -1 draws all
  int nScale = 0;            // --scale: each AGI pixel becomes 2K x K; 0 writes 160 x 168
  int nPicture = -1;         // --picture: picturePath is a game and this its picture; -1 for a file
  std::string allFolder;     // --all: every picture of the game at picturePath into this folder
  bool bHelp = false;        // --help: nothing else was looked at
  bool bVersion = false;     // --version: nothing else was looked at
};

// The arguments after the program's name. False, with a one-line reason in
// error, when they do not say what to do.
bool ParseRenderOptions(std::span<const char* const> arguments, RenderOptions& options, std::string& error);

// What --help and --version print.
std::string GetRenderUsage();
std::string GetRenderVersion();
