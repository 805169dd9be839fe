#pragma once
// Quorvel's own command line, without a window: "quorvel [PICTURE_FILE |
// GAME_FOLDER [--picture N]]", with --help and --version, parsed by the tools'
// shared rules; and what to open at start once the path has been looked at.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

constexpr const char* QUORVEL_PROGRAM_NAME = "quorvel";

struct StartArguments {
  std::string path;                      // empty: start with no picture
  std::optional<std::int32_t> nPicture;  // --picture N
  bool bHelp = false;                    // --help: nothing else was looked at
  bool bVersion = false;                 // --version: nothing else was looked at
};

// The arguments after the program's name. False, with a one-line reason in
// error, when they do not say what to open.
bool ParseStartArguments(std::span<const char* const> arguments, StartArguments& start, std::string& error);

// What --help and --version print.
std::string GetStartUsage();
std::string GetStartVersion();

enum class StartAction { none, openPictureFile, chooseGamePicture, openGamePicture };

struct StartPlan {
  StartAction action = StartAction::none;
  std::string path;
  std::int32_t nPicture = -1;
};

// Looks at the path: a folder or a game's directory file is a game, any other
// file a picture. False, with a one-line reason in error, for a path that is
// not there or is neither, and for --picture with a picture file.
bool PlanStart(const StartArguments& start, StartPlan& plan, std::string& error);

// The message box for a command line that was not understood or cannot be
// carried out, from the reason ParseStartArguments or PlanStart gave.
std::string FormatStartFailureMessage(const std::string& error);
