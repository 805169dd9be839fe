#pragma once
// What the picture window shows: the picture drawn from the list, or up to
// its selected command, with the copies of a repeat preview drawn right behind
// that command; the command that last plotted each pixel; the pixels that the
// selected command and the copies plot; and whether the selected command
// changed any pixel, with what it started from.

#include <array>
#include <cstdint>

#include "model/picture_renderer.h"

class CPicCommandList;
struct PreviewCopies;

struct SceneRequest {
  std::int32_t nSelected = -1;  // a list index, or -1 for none
  bool bDrawUpToSelected = false;
  const PreviewCopies* pCopies = nullptr;  // drawn right behind the selected command
};

struct PictureScene {
  PictureScreens screens;
  // List indices; the copies count as the selected command.
  PlotOwners owners;
  // Nonzero where the selected command or a copy plotted.
  std::array<std::uint8_t, SCREEN_PIXELS> marked;
  // The selected command was drawn and left both screens as they were.
  bool bSelectedChangedNothing = false;
  // What the selected command started from, when it was drawn.
  CPictureRenderer::DrawState stateBeforeSelected;
  std::uint8_t visualAtFirstPoint = 0;
  std::uint8_t priorityAtFirstPoint = 0;
};

// Raises nothing beyond what the list's traversal raises.
void BuildPictureScene(CPicCommandList& list, const SceneRequest& request, PictureScene& scene);
