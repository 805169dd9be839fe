#pragma once
// The command line of quorvel-repeat: which picture (a file, or one of a
// game), and either --list or the line or run of lines to repeat with the
// texts of the seven repeat fields, for real or as a dry run. Parsing is a
// plain function of the arguments, so that a table of cases tests it.

#include <cstdint>
#include <span>
#include <string>

#include "document/repeat_fields.h"

constexpr const char* REPEAT_TOOL_NAME = "quorvel-repeat";

struct RepeatOptions {
  std::string picturePath;  // the picture's file, or with --picture the game's folder
  std::int32_t nPicture = -1;  // --picture: the number of the picture in the game
  bool bList = false;       // --list: print the command list, change nothing
  // --command or --commands: the first and the last line of the list to repeat.
  std::int32_t nFirstLine = -1;
  std::int32_t nLastLine = -1;
  // What each field holds: the option's text, or the dialog's start text.
  RepeatFieldTexts fieldTexts = REPEAT_FIELD_START_TEXTS;
  bool bDryRun = false;   // --dry-run: say what Repeat would make, write nothing
  bool bHelp = false;     // --help: nothing else was looked at
  bool bVersion = false;  // --version: nothing else was looked at
};

// The option that sets the field: "--x-offset", ..., "--max-repetitions".
const char* GetFieldOptionName(RepeatField field);

// The arguments after the program's name. False, with a one-line reason in
// error, when they do not say what to do. Field texts are not checked here:
// the document checks them as the dialog does.
bool ParseRepeatOptions(std::span<const char* const> arguments, RepeatOptions& options, std::string& error);

// What --help and --version print.
std::string GetRepeatUsage();
std::string GetRepeatVersion();
