#pragma once
// The command line of quorvel-edit: which picture (a file, or one of a
// game), the run of lines, and the one edit to make of it: delete, move,
// mirror, or copy into another picture behind a line; for real or as a dry
// run. Parsing is a plain function of the arguments, so that a table of
// cases tests it.

#include <cstdint>
#include <span>
#include <string>

#include "model/run_mirror.h"

constexpr const char* EDIT_TOOL_NAME = "quorvel-edit";

enum class EditAction { Delete, Move, Mirror, CopyTo };

struct EditOptions {
  std::string picturePath;     // the picture's file, or with --picture the game's folder
  std::int32_t nPicture = -1;  // --picture: the number of the picture in the game
  std::int32_t nFirstLine = -1;  // --commands FIRST-LAST, or one line N
  std::int32_t nLastLine = -1;
  EditAction action = EditAction::Delete;
  // --move DX DY: the texts of the x and y offset fields.
  std::string xOffsetText;
  std::string yOffsetText;
  MirrorAxis axis = MirrorAxis::Horizontal;  // --mirror horizontal|vertical
  MirrorAbout about = MirrorAbout::Run;      // --about run|canvas
  std::string targetPath;            // --copy-to OTHER_PICTURE
  std::int32_t nTargetPicture = -1;  // --to-picture N: the other picture is a game's
  std::int32_t nAfterLine = -1;      // --after N
  bool bDryRun = false;   // --dry-run: say what the edit would make, write nothing
  bool bHelp = false;     // --help: nothing else was looked at
  bool bVersion = false;  // --version: nothing else was looked at
};

// The arguments after the program's name. False, with a one-line reason in
// error, when they do not say what to do. The offsets are not checked here:
// the document checks them as the window does.
bool ParseEditOptions(std::span<const char* const> arguments, EditOptions& options, std::string& error);

// What --help and --version print.
std::string GetEditUsage();
std::string GetEditVersion();
