#pragma once
// How quorvel-repeat follows a repeat request: Ctrl+C stops it as Cancel
// does, and while standard error is a terminal, a request that has run for
// half a second shows how many copies exist and how large the picture is, on
// one line that is rewritten as the copies grow and cleared at the end.

#include <chrono>
#include <cstdint>

#include "model/repetition_loop.h"

class CInterruptWatch;

class CToolProgress : public CRepetitionProgress {
public:
  // bShow: whether to show the progress line at all.
  CToolProgress(const CInterruptWatch& interrupt, bool bShow);

  bool Continue(std::int32_t nCount, std::int64_t nByteSize) override;
  void OnLoopEnded() override;

private:
  const CInterruptWatch& m_interrupt;
  bool m_bShow;
  bool m_bShown = false;
  std::chrono::steady_clock::time_point m_start;
  std::chrono::steady_clock::time_point m_lastShown;
};
