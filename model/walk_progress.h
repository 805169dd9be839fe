#pragma once
// Told now and then how far a long walk along the commands has got: a save
// or a drawing of the picture. Such a walk always runs to its end; whoever
// follows it may show how far it got and keep the windows painted meanwhile.

#include <cstdint>

class CWalkProgress {
public:
  // A power of two, so that a walk tests for a report with a mask; a walk of
  // millions of commands reports every millisecond or so.
  static constexpr std::int64_t REPORT_INTERVAL = 1 << 16;

  virtual ~CWalkProgress() = default;
  // nCommands of the walk's commands are behind it.
  virtual void OnWalked(std::int64_t nCommands) = 0;
};
