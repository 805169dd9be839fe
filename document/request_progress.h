#pragma once
// How far a request has got, phase by phase: its copies, which whoever
// follows them may stop; the save of the picture, which always completes;
// and the drawing of the picture as the list now holds it, which completes
// too. The document begins the first two; a view that draws the picture
// while it hears of the request's change begins the third.

#include <cstdint>

#include "model/repetition_loop.h"
#include "model/walk_progress.h"

enum class RequestPhase { Copies, Saving, Drawing };

class CRequestProgress : public CRepetitionProgress, public CWalkProgress {
public:
  // The request moves on to the phase, which walks nTotal bytes (the save)
  // or commands (the drawing); the copies report through Continue, the other
  // phases through OnWalked.
  virtual void BeginPhase(RequestPhase phase, std::int64_t nTotal) = 0;
};
