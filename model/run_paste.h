#pragma once
// Pasting a copied run: where the state in effect at the paste point
// differs from the state the run was drawn with, commands that set the
// run's state go in front of it, and commands that give back the target's
// state behind it. So the run draws as where it came from, and every later
// command of the target draws with the same state as before.

#include "model/command_clip.h"

// The fewest state commands that turn `from` into `to` exactly: visual,
// then priority, then the pen. A screen that is off keeps its colour, so
// one off with another colour takes the colour and then the off.
CommandSequence StateCommands(const PictureDrawState& from, const PictureDrawState& to);

// The state behind the commands, from `state` in effect at the first.
PictureDrawState StateAfterCommands(PictureDrawState state, const CommandSequence& commands);

struct PastedRun {
  CommandSequence commands;  // the state commands, the run, the state commands back
  std::int32_t nSetting = 0;    // the commands in front of the run
  std::int32_t nRestoring = 0;  // those behind it
};

// The commands that paste the clip where `target` is in effect. Raises CMemoryException.
PastedRun PasteClip(const CommandClip& clip, const PictureDrawState& target);
