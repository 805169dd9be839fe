#pragma once
// What quorvel-render does once its command line is understood: read the
// picture, draw it, and write the screens asked for as indexed PNG images
// with the AGI palette. No window and no display are involved.

#include <string>
#include <vector>

#include "render_tool/render_options.h"

class CPicCommandList;

struct ImageRequest {
  std::string visualPath;    // empty: not written
  std::string priorityPath;  // empty: not written
  int nLastCommand = -1;
  int nScale = 0;
};

// False, with a one-line reason in error, when the picture cannot be read or
// an image cannot be written; no output is then changed (but see
// ReplaceFiles for a failure in the last step of a second output). True, with
// one-line warnings or none, when every image was written: a picture that is
// empty or stops early is drawn as far as it goes, as an interpreter draws it,
// and an --upto past the last command draws the whole picture.
// With --picture, the picture is picture N of the game at picturePath.
bool RenderPictureFiles(const RenderOptions& options, std::string& error, std::vector<std::string>& warnings);

// Draws the list and replaces the images asked for, both or neither; false,
// with a one-line reason in error, when they cannot be written.
bool WritePictureImages(const CPicCommandList& list, const ImageRequest& request, std::string& error);
// The warning for a picture that stops early, naming it so; empty for one that ends well.
std::string DescribePictureEnding(const std::string& name, const CPicCommandList& list);
// The warning for an --upto of nLastCommand past the picture's last command,
// with how many it has; empty for one it has, or for -1 (draw all).
std::string DescribeUptoPastTheEnd(const std::string& name, const CPicCommandList& list, int nLastCommand);
