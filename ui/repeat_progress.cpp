#include "ui/repeat_progress.h"

#include <utility>

#include "platform/windows/event_pump.h"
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

CRepeatProgress::CRepeatProgress(CWnd* pOwner) : m_pOwner(pOwner), m_start(std::chrono::steady_clock::now()) {}

CRepeatProgress::~CRepeatProgress() { Close(); }

bool CRepeatProgress::Continue(std::int32_t nCount, std::int64_t nByteSize) {
  const auto now = std::chrono::steady_clock::now();
  if (!m_pDlg) {
    if (now - m_start < ProgressDelay()) return true;
    Show();
  } else if (now - m_lastUpdate < UPDATE_INTERVAL) {
    return !m_pDlg->IsCancelRequested();
  }
  m_lastUpdate = now;
  Update(nCount, nByteSize);
  return !m_pDlg->IsCancelRequested();
}

void CRepeatProgress::Show() {
  m_pDlg = std::make_unique<CRepeatProgressDlg>();
  m_pDlg->CreateBlockingOthers(IDD_REPEAT_PROGRESS, m_pOwner);
  m_bShown = true;
}

void CRepeatProgress::Update(std::int32_t nCount, std::int64_t nByteSize) {
  if (CWnd* pText = m_pDlg->GetDlgItem(IDC_PROGRESS_TEXT)) {
    pText->SetWindowText(FormatRepeatProgress(nCount, nByteSize).c_str());
  }
  AfxPumpWaitingMessages();
  // Copied, so that an observer that replaces itself stays alive while it runs.
  if (const RepeatProgressObserver observer = ProgressObserver()) observer(*m_pDlg);
}

void CRepeatProgress::Close() {
  if (!m_pDlg) return;
  m_pDlg->DestroyWindow();
  m_pDlg.reset();
}

std::chrono::steady_clock::duration SetRepeatProgressDelay(std::chrono::steady_clock::duration delay) {
  return std::exchange(ProgressDelay(), delay);
}

RepeatProgressObserver SetRepeatProgressObserver(RepeatProgressObserver observer) {
  return std::exchange(ProgressObserver(), std::move(observer));
}
