#pragma once
// What the picture window shows: the picture drawn from the list, or up to
// its selected run of commands, with the copies of a repeat preview drawn
// right behind that run; the command that last plotted each pixel; the pixels
// that the selected commands and the copies plot; and, for a selected fill
// that changed nothing, why.

#include <array>
#include <cstdint>
#include <optional>

#include "model/picture_renderer.h"

class CPicCommandList;
struct PreviewCopies;

struct SceneRequest {
  std::int32_t nSelected = -1;  // the list index of the run's first command, or -1 for none
  bool bDrawUpToSelected = false;  // up to the run's last command and its copies
  const PreviewCopies* pCopies = nullptr;  // drawn right behind the run
  std::int32_t nSelectedLength = 1;
};

struct PictureScene {
  PictureScreens screens;
  // List indices; each command of a copy counts as the command of the run it copies.
  PlotOwners owners;
  // Nonzero where a selected command or a copy plotted.
  std::array<std::uint8_t, SCREEN_PIXELS> marked;
  // The selected commands were drawn and left both screens as they were.
  bool bSelectedChangedNothing = false;
  // How the one selected command filled at its first point, when it is a fill with one.
  std::optional<FillOutcome> selectedFillOutcome;
};

// Raises nothing beyond what the list's traversal raises.
void BuildPictureScene(const CPicCommandList& list, const SceneRequest& request, PictureScene& scene);
