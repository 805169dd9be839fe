#pragma once
// Progress of a long request, an undo or a redo, through its phases: once
// the request has run longer than about half a second, a window over its
// owner shows how many copies exist and how large the picture is, then how
// far the save and the drawing of the picture have got, with Cancel while
// the copies are made (the save and the drawing always complete). While it
// shows, the request pumps the waiting messages now and then so that every
// window paints; the progress window takes all input meanwhile, so no other
// command can start in the middle of the request.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "document/doc_outcome.h"
#include "document/request_progress.h"
#include "ui/repeat_progress_dlg.h"

class CWnd;

// What the progress window reports on, which its title names.
enum class ProgressWork { Opening, Drawing, Repeating, Undoing, Redoing };
// "Opening", "Drawing", "Repeating", "Undoing", "Redoing".
const char* ProgressTitleOf(ProgressWork work);

class CRepeatProgress : public CRequestProgress {
public:
  CRepeatProgress(CWnd* pOwner, ProgressWork work);
  ~CRepeatProgress() override;
  CRepeatProgress(const CRepeatProgress&) = delete;
  CRepeatProgress& operator=(const CRepeatProgress&) = delete;

  void BeginPhase(RequestPhase phase, std::int64_t nTotal) override;
  bool Continue(std::int32_t nCount, std::int64_t nByteSize) override;
  void OnWalked(std::int64_t nDone) override;
  void OnWaitingForOtherSave(SaveTarget target) override;
  // Closes the window, if it was shown.
  void Close();
  bool WasShown() const { return m_bShown; }

private:
  // Whether the window is to be brought up to date now, showing it first
  // once the request has run longer than the delay.
  bool IsDue();
  void Show();
  CWnd* KeyboardOwner() const;
  void Update(const std::string& text);

  CWnd* m_pOwner;
  ProgressWork m_work;
  std::chrono::steady_clock::time_point m_start;
  std::chrono::steady_clock::time_point m_lastUpdate;
  std::unique_ptr<CRepeatProgressDlg> m_pDlg;
  RequestPhase m_phase = RequestPhase::Copies;
  std::int64_t m_nPhaseTotal = 0;
  bool m_bShown = false;
};

// Carries out a request, an undo or a redo of the document under a progress
// window over pOwner, and closes the window before the outcome is shown.
DocOutcome RunWithProgress(CWnd* pOwner, ProgressWork work,
                           const std::function<DocOutcome(CRequestProgress*)>& request);

// How long a request runs before its progress shows; gives the delay it replaces.
std::chrono::steady_clock::duration SetRepeatProgressDelay(std::chrono::steady_clock::duration delay);

// Tests watch the window through this: called with the progress window each
// time it has been brought up to date. Gives the observer it replaces.
using RepeatProgressObserver = std::function<void(CRepeatProgressDlg& dlg)>;
RepeatProgressObserver SetRepeatProgressObserver(RepeatProgressObserver observer);
