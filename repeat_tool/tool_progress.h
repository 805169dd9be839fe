#pragma once
// How quorvel-repeat follows a repeat request: Ctrl+C stops its copies as
// Cancel does, also before the first of them, and while standard error is a terminal, a request that has run
// for half a second shows how far it has got, phase by phase (the copies,
// then the save), on one line that is rewritten as it goes and cleared at the end.

#include <chrono>
#include <cstdint>
#include <string>

#include "document/request_progress.h"

class CInterruptWatch;

class CToolProgress : public CRequestProgress {
public:
  // bShow: whether to show the progress line at all.
  CToolProgress(const CInterruptWatch& interrupt, bool bShow);
  CToolProgress(const CToolProgress&) = delete;
  CToolProgress& operator=(const CToolProgress&) = delete;
  ~CToolProgress() override { Finish(); }

  void BeginPhase(RequestPhase phase, std::int64_t nTotal) override;
  bool Continue(std::int32_t nCount, std::int64_t nByteSize) override;
  bool IsStopRequested() const override;
  void OnWalked(std::int64_t nDone) override;
  void OnWaitingForOtherSave(SaveTarget target) override;
  // The request is over, or failed: the line, if it was shown, is cleared.
  void Finish();

private:
  bool IsDue();
  void Show(const std::string& text);

  const CInterruptWatch& m_interrupt;
  bool m_bShow;
  bool m_bShown = false;
  RequestPhase m_phase = RequestPhase::Copies;
  std::int64_t m_nPhaseTotal = 0;
  std::chrono::steady_clock::time_point m_start;
  std::chrono::steady_clock::time_point m_lastShown;
};
