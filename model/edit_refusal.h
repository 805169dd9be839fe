#pragma once
// Why an edit of a run is not made, and the command and point it is about.
// An edit is made whole or not at all.

#include <cstdint>
#include <optional>

#include "model/command_points.h"
#include "model/edit_command.h"

enum class EditRefusalKind {
  HoldsEnd,      // the run holds the end of the picture
  NoPoints,      // no command of the run draws a point
  LeavesCanvas,  // a point would leave the canvas
};

struct EditRefusal {
  EditRefusalKind kind;
  std::int32_t nCommand = 0;  // within the run
  CanvasPoint from{0, 0};     // the point, and where the edit would put it
  CanvasPoint to{0, 0};

  bool operator==(const EditRefusal&) const = default;
};

// The run's commands as an edit makes them, or why it does not.
struct RunEdit {
  CommandSequence commands;
  std::optional<EditRefusal> refusal;
};
