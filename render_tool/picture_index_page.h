#pragma once
// The web page that quorvel-render --all writes beside the images of a game's
// pictures: a complete HTML page showing each picture's visual and priority
// screen under its number, and why a picture that cannot be read is missing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct PictureIndexEntry {
  std::int32_t nNumber = 0;
  std::string visualName;    // the image files, beside the page; empty when
  std::string priorityName;  // the picture cannot be read
  std::string reason;        // why it cannot be read
};

// Text with &, <, >, " and ' written as HTML entities.
std::string EscapeHtml(std::string_view text);

// nScale as --scale takes it (0 for 160 x 168): the images are shown with
// each AGI pixel twice as wide as high, without smoothing.
std::string MakePictureIndexPage(const std::string& gameName, const std::vector<PictureIndexEntry>& entries,
                                 int nScale);
