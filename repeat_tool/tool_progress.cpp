#include "repeat_tool/tool_progress.h"

#include <cstdio>
#include <string>

#include "document/notice_texts.h"
#include "system/console_text.h"
#include "system/interrupt_watch.h"
#include "repeat_tool/repeat_options.h"

namespace {

constexpr auto SHOW_AFTER = std::chrono::milliseconds(500);
constexpr auto REWRITE_EVERY = std::chrono::milliseconds(100);
// Back to the start of the line, and the rest of the line cleared.
constexpr const char* LINE_START = "\r";
constexpr const char* CLEAR_TO_END = "\x1b[K";

}  // namespace

CToolProgress::CToolProgress(const CInterruptWatch& interrupt, bool bShow)
    : m_interrupt(interrupt), m_bShow(bShow), m_start(std::chrono::steady_clock::now()) {}

void CToolProgress::BeginPhase(RequestPhase phase, std::int64_t nTotal) {
  m_phase = phase;
  m_nPhaseTotal = nTotal;
  // A new phase shows at its first report.
  m_lastShown = {};
}

bool CToolProgress::Continue(std::int32_t nCount, std::int64_t nByteSize) {
  if (m_interrupt.WasInterrupted()) return false;
  if (IsDue()) Show(FormatRepeatProgress(nCount, nByteSize));
  return true;
}

bool CToolProgress::IsStopRequested() const { return m_interrupt.WasInterrupted(); }

void CToolProgress::OnWalked(std::int64_t nDone) {
  if (IsDue()) Show(FormatPhaseProgress(m_phase, nDone, m_nPhaseTotal));
}

void CToolProgress::OnWaitingForOtherSave(SaveTarget target) {
  if (IsDue()) Show(FormatWaitingForOtherSave(target));
}

void CToolProgress::Finish() {
  if (!m_bShown) return;
  WriteConsoleText(stderr, std::string(LINE_START) + CLEAR_TO_END);
  std::fflush(stderr);
  m_bShown = false;
}

bool CToolProgress::IsDue() {
  if (!m_bShow) return false;
  const auto now = std::chrono::steady_clock::now();
  if (now - m_start < SHOW_AFTER || now - m_lastShown < REWRITE_EVERY) return false;
  m_lastShown = now;
  return true;
}

void CToolProgress::Show(const std::string& text) {
  WriteConsoleText(stderr, std::string(LINE_START) + REPEAT_TOOL_NAME + ": " + text + CLEAR_TO_END);
  std::fflush(stderr);
  m_bShown = true;
}
