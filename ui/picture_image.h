#pragma once
// The picture window's rules without the window: its title, the scale of a
// zoom, the indexed image of the chosen screens, the marks and outlines of
// the selection and the previewed request, the pixel under a view point, and
// the note on a selected command that draws nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/picture_scene.h"
#include "model/repetition_rules.h"
#include "platform/core/scaled_image.h"

enum class PictureScreenChoice { Visual, Priority, Both };
// How many screens the choice shows side by side: 2 for both, else 1.
int ScreenCount(PictureScreenChoice choice);

inline constexpr const char* PICTURE_WINDOW_TITLE = "Picture";

// "Picture" before a picture is open, else "Picture - " and the picture's name.
std::string FormatPictureWindowTitle(const std::string& pictureName);

// The name the export offers: the picture's image name with ".png" added.
std::string ExportImageNameFor(const std::string& imageName);

// Each AGI pixel twice as wide as high, times the zoom.
ImageScale PictureScaleOf(int nZoom);

// The visual screen, the priority screen, or both side by side (visual left); the indices are AGI colours.
IndexedImage PictureImageOf(const PictureScreens& screens, PictureScreenChoice choice);

// The scene's marked pixels on every screen shown, calm as CalmMarksOf makes
// them at the view's scale, and the request's rectangle outlined on each.
ImageMarks PictureMarksOf(const PictureScene& scene, PictureScreenChoice choice,
                          const std::optional<RepeatParameters>& request, ImageScale scale);

// The usual guidance on flashing content allows flashes over at most a
// quarter of 341 x 256 screen pixels, about what ten degrees of sight cover.
inline constexpr std::int64_t SAFE_FLASH_AREA = 341 * 256 / 4;

// How each pixel of one screen is marked, so that no large area flashes: the
// edge of a marked region (a marked pixel beside an unmarked one or the
// canvas's border) blinks, its inside is hatched; where the edges of nScreens
// screens at the scale would flash over more than SAFE_FLASH_AREA, nothing
// blinks and every marked pixel is hatched. Empty when nothing is marked.
std::vector<std::uint8_t> CalmMarksOf(const std::array<std::uint8_t, SCREEN_PIXELS>& marked, ImageScale scale,
                                      int nScreens);

// The picture pixel under point (x, y) of the view, whichever screen it is on.
std::optional<ImagePoint> PicturePointOf(const IndexedImage& image, ImageScale scale, int x, int y);
// The screen that column x of the view shows: with both, the visual screen is the left one.
PictureScreen PictureScreenAt(PictureScreenChoice choice, ImageScale scale, int x);

// What the window shows instead of a picture: that none is open yet, or that
// the file opened could not be read as one (readFailure says why); empty
// while a picture is shown.
std::string PictureNoticeOf(bool bOpen, const std::string& readFailure);

// Why the selected command, a fill, changed no pixel; empty for anything else.
std::string FormatSelectionNote(const PictureScene& scene);
