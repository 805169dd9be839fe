#pragma once
// Told now and then how far a long walk along the picture has got: a save,
// in bytes written, or a drawing, in commands drawn. Such a walk always runs
// to its end; whoever follows it may show how far it got and keep the
// windows painted meanwhile.

#include <cstdint>

// What a save that waits for another one saves into.
enum class SaveTarget { game, pictureFile };

class CWalkProgress {
public:
  // A power of two, so that a walk tests for a report with a mask; a walk
  // of millions reports every millisecond or so.
  static constexpr std::int64_t REPORT_INTERVAL = 1 << 16;

  virtual ~CWalkProgress() = default;
  // nDone of the walk's bytes or commands are behind it.
  virtual void OnWalked(std::int64_t nDone) = 0;
  // The walk has not begun: a save waits for another save of the same game
  // or picture file to end. Told now and then while it waits.
  virtual void OnWaitingForOtherSave(SaveTarget /*target*/) {}
};
