#pragma once
// What the picture window shows: the picture drawn from the list, or up to
// its selected command, with the copies of a repeat preview drawn right behind
// that command; the command that last plotted each pixel; the pixels that the
// selected command and the copies plot; and, for a selected fill that changed
// nothing, why.

#include <array>
#include <cstdint>
#include <optional>

#include "model/picture_renderer.h"

class CPicCommandList;
class CWalkProgress;
struct PreviewCopies;

struct SceneRequest {
  std::int32_t nSelected = -1;  // a list index, or -1 for none
  bool bDrawUpToSelected = false;
  const PreviewCopies* pCopies = nullptr;  // drawn right behind the selected command
  // Commands of the list right behind the selected one that are marked with
  // it, such as the copies a request has just made; drawn only with the rest.
  std::int32_t nMarkedBehind = 0;
  CWalkProgress* pProgress = nullptr;  // hears how far the drawing has got
};

struct PictureScene {
  PictureScreens screens;
  // List indices; the previewed copies count as the selected command.
  PlotOwners owners;
  // Nonzero where the selected command, a previewed copy or a command marked with them plotted.
  std::array<std::uint8_t, SCREEN_PIXELS> marked;
  // The selected command was drawn and left both screens as they were.
  bool bSelectedChangedNothing = false;
  // How the selected command filled at its first point, when it is a fill with one.
  std::optional<FillOutcome> selectedFillOutcome;
};

// Raises nothing beyond what the list's traversal raises.
void BuildPictureScene(const CPicCommandList& list, const SceneRequest& request, PictureScene& scene);
