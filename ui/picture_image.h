#pragma once
// The picture window's rules without the window: its title, the scale of a
// zoom, the indexed image of the chosen screens, the marks and outlines of
// the selection and the previewed request, the pixel under a view point, and
// the note on a selected command that draws nothing.

#include <optional>
#include <string>

#include "model/picture_scene.h"
#include "model/repetition_rules.h"
#include "platform/core/scaled_image.h"

enum class PictureScreenChoice { Visual, Priority, Both };

inline constexpr const char* PICTURE_WINDOW_TITLE = "Picture";

// "Picture" before a picture is open, else "Picture - " and the picture's name.
std::string FormatPictureWindowTitle(const std::string& pictureName);

// The name the export offers: the picture's image name with ".png" added.
std::string ExportImageNameFor(const std::string& imageName);

// Each AGI pixel twice as wide as high, times the zoom.
ImageScale PictureScaleOf(int nZoom);

// The visual screen, the priority screen, or both side by side (visual left); the indices are AGI colours.
IndexedImage PictureImageOf(const PictureScreens& screens, PictureScreenChoice choice);

// The scene's marked pixels on every screen shown, and the request's rectangle outlined on each.
ImageMarks PictureMarksOf(const PictureScene& scene, PictureScreenChoice choice,
                          const std::optional<RepeatParameters>& request);

// The picture pixel under point (x, y) of the view, whichever screen it is on.
std::optional<ImagePoint> PicturePointOf(const IndexedImage& image, ImageScale scale, int x, int y);

// Why the selected command, a fill, changed no pixel; empty for anything else.
std::string FormatSelectionNote(const PictureScene& scene);
