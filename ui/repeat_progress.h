#pragma once
// Progress of a long repeat request or redo: once the loop has run longer
// than about half a second, a window over the main dialog shows how many
// copies exist and how large the picture is, with Cancel. While it shows, the
// loop pumps the waiting messages now and then so that every window paints;
// the progress window takes all input meanwhile, so no other command can
// start in the middle of the loop.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/repetition_loop.h"
#include "ui/repeat_progress_dlg.h"

class CWnd;

class CRepeatProgress : public CRepetitionProgress {
public:
  explicit CRepeatProgress(CWnd* pOwner);
  ~CRepeatProgress() override;
  CRepeatProgress(const CRepeatProgress&) = delete;
  CRepeatProgress& operator=(const CRepeatProgress&) = delete;

  bool Continue(std::int32_t nCount, std::int64_t nByteSize) override;
  void OnLoopEnded() override { Close(); }
  // Closes the window, if it was shown.
  void Close();
  bool WasShown() const { return m_bShown; }

private:
  void Show();
  void Update(std::int32_t nCount, std::int64_t nByteSize);

  CWnd* m_pOwner;
  std::chrono::steady_clock::time_point m_start;
  std::chrono::steady_clock::time_point m_lastUpdate;
  std::unique_ptr<CRepeatProgressDlg> m_pDlg;
  bool m_bShown = false;
};

// How long a loop runs before its progress shows; gives the delay it replaces.
std::chrono::steady_clock::duration SetRepeatProgressDelay(std::chrono::steady_clock::duration delay);

// Tests watch the window through this: called with the progress window each
// time it has been brought up to date. Gives the observer it replaces.
using RepeatProgressObserver = std::function<void(CRepeatProgressDlg& dlg)>;
RepeatProgressObserver SetRepeatProgressObserver(RepeatProgressObserver observer);
