#pragma once
// What the picture window shows: the picture drawn from the list, or up to
// its selected run of commands, with the copies of a repeat preview drawn
// right behind that run, or the run drawn as an edit would make it; the
// command that last plotted each pixel of each screen, which a click on the
// pixel selects; the pixels that the selected commands and the copies plot;
// and, for a selected fill that changed nothing, why.

#include <array>
#include <cstdint>
#include <optional>

#include "model/edit_command.h"
#include "model/picture_renderer.h"

class CPicCommandList;
class CWalkProgress;
struct PreviewCopies;

struct SceneRequest {
  std::int32_t nSelected = -1;  // the list index of the run's first command, or -1 for none
  bool bDrawUpToSelected = false;  // up to the run's last command and its copies
  const PreviewCopies* pCopies = nullptr;  // drawn right behind the run
  std::int32_t nSelectedLength = 1;
  // Commands of the list right behind the run that are marked with it, such
  // as the copies a request has just made; drawn only with the rest.
  std::int32_t nMarkedBehind = 0;
  CWalkProgress* pProgress = nullptr;  // hears how far the drawing has got
  // Drawn in place of the run, command for command, as a move or mirror
  // would make it; as many commands as the run has.
  const CommandSequence* pReplacement = nullptr;
};

struct PictureScene {
  PictureScreens screens;
  // The last command that plotted each pixel of the visual screen and of the
  // priority screen, as list indices; each command of a previewed copy
  // counts as the command of the run it copies.
  PlotOwners visualOwners;
  PlotOwners priorityOwners;
  // Nonzero where a selected command, a previewed copy or a command marked with them plotted.
  std::array<std::uint8_t, SCREEN_PIXELS> marked;
  // The selected commands were drawn and left both screens as they were.
  bool bSelectedChangedNothing = false;
  // How the one selected command filled at its first point, when it is a fill with one.
  std::optional<FillOutcome> selectedFillOutcome;
};

enum class PictureScreen { Visual, Priority };

// What a click on pixel (x, y) of the screen selects: the last command that
// plotted the pixel on that screen, so that a command drawn on the other
// screen alone (a fill of priority only, say) is never picked from this one;
// NO_COMMAND where none did or off the canvas.
std::int32_t CommandSeenAt(const PictureScene& scene, PictureScreen screen, int x, int y);

// Raises nothing beyond what the list's traversal raises.
void BuildPictureScene(const CPicCommandList& list, const SceneRequest& request, PictureScene& scene);
