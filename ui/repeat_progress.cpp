#include "ui/repeat_progress.h"

#include <utility>

#include "platform/windows/event_pump.h"
#include "platform/windows/win_app.h"
#include "document/notice_texts.h"
#include "ui/resources/resource_ids.h"

namespace {

// Often enough that the windows feel alive, seldom enough to cost nothing.
constexpr std::chrono::milliseconds UPDATE_INTERVAL{50};

std::chrono::steady_clock::duration& ProgressDelay() {
  static std::chrono::steady_clock::duration delay = std::chrono::milliseconds(500);
  return delay;
}

RepeatProgressObserver& ProgressObserver() {
  static RepeatProgressObserver observer;
  return observer;
}

}  // namespace

const char* ProgressTitleOf(ProgressWork work) {
  switch (work) {
    case ProgressWork::Opening:
      return "Opening";
    case ProgressWork::Drawing:
      return "Drawing";
    case ProgressWork::Repeating:
      return "Repeating";
    case ProgressWork::Undoing:
      return "Undoing";
    case ProgressWork::Redoing:
      return "Redoing";
  }
  return "";
}

CRepeatProgress::CRepeatProgress(CWnd* pOwner, ProgressWork work)
    : m_pOwner(pOwner), m_work(work), m_start(std::chrono::steady_clock::now()) {}

CRepeatProgress::~CRepeatProgress() { Close(); }

void CRepeatProgress::BeginPhase(RequestPhase phase, std::int64_t nTotal) {
  m_phase = phase;
  m_nPhaseTotal = nTotal;
  // The window names a new phase at its first report.
  m_lastUpdate = {};
  if (m_pDlg) m_pDlg->SetPhase(phase);
}

bool CRepeatProgress::Continue(std::int32_t nCount, std::int64_t nByteSize) {
  if (IsDue()) Update(FormatRepeatProgress(nCount, nByteSize));
  return !(m_pDlg && m_pDlg->IsCancelRequested());
}

void CRepeatProgress::OnWalked(std::int64_t nDone) {
  if (IsDue()) Update(FormatPhaseProgress(m_phase, nDone, m_nPhaseTotal));
}

void CRepeatProgress::OnWaitingForOtherSave(SaveTarget target) {
  if (IsDue()) Update(FormatWaitingForOtherSave(target));
}

bool CRepeatProgress::IsDue() {
  const auto now = std::chrono::steady_clock::now();
  if (!m_pDlg) {
    if (now - m_start < ProgressDelay()) return false;
    Show();
  } else if (now - m_lastUpdate < UPDATE_INTERVAL) {
    return false;
  }
  m_lastUpdate = now;
  return true;
}

// The window stands over the one that has the keyboard, which takes it back
// when the window goes; before any has it, as at start, that is the main window.
CWnd* CRepeatProgress::KeyboardOwner() const {
  if (CWnd* pActive = CWnd::GetActiveWindow()) return pActive;
  if (AfxGetApp() != nullptr && AfxGetApp()->m_pMainWnd != nullptr && AfxGetApp()->m_pMainWnd->IsAttached()) {
    return AfxGetApp()->m_pMainWnd;
  }
  return m_pOwner;
}

void CRepeatProgress::Show() {
  m_pDlg = std::make_unique<CRepeatProgressDlg>();
  m_pDlg->CreateBlockingOthers(IDD_REPEAT_PROGRESS, KeyboardOwner());
  m_pDlg->SetWindowText(ProgressTitleOf(m_work));
  m_pDlg->SetPhase(m_phase);
  m_bShown = true;
}

void CRepeatProgress::Update(const std::string& text) {
  if (CWnd* pText = m_pDlg->GetDlgItem(IDC_PROGRESS_TEXT)) pText->SetWindowText(text.c_str());
  AfxPumpWaitingMessages();
  // Copied, so that an observer that replaces itself stays alive while it runs.
  if (const RepeatProgressObserver observer = ProgressObserver()) observer(*m_pDlg);
}

void CRepeatProgress::Close() {
  if (!m_pDlg) return;
  m_pDlg->DestroyWindow();
  m_pDlg.reset();
}

DocOutcome RunWithProgress(CWnd* pOwner, ProgressWork work,
                           const std::function<DocOutcome(CRequestProgress*)>& request) {
  CRepeatProgress progress(pOwner, work);
  DocOutcome outcome = request(&progress);
  progress.Close();
  return outcome;
}

std::chrono::steady_clock::duration SetRepeatProgressDelay(std::chrono::steady_clock::duration delay) {
  return std::exchange(ProgressDelay(), delay);
}

RepeatProgressObserver SetRepeatProgressObserver(RepeatProgressObserver observer) {
  return std::exchange(ProgressObserver(), std::move(observer));
}
