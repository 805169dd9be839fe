#include "repeat_tool/tool_progress.h"

#include <cstdio>
#include <string>

#include "document/notice_texts.h"
#include "repeat_tool/interrupt_watch.h"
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

bool CToolProgress::Continue(std::int32_t nCount, std::int64_t nByteSize) {
  if (m_interrupt.WasInterrupted()) return false;
  if (!m_bShow) return true;
  const auto now = std::chrono::steady_clock::now();
  if (now - m_start < SHOW_AFTER || (m_bShown && now - m_lastShown < REWRITE_EVERY)) return true;
  const std::string text = FormatRepeatProgress(nCount, nByteSize);
  std::fprintf(stderr, "%s%s: %s%s", LINE_START, REPEAT_TOOL_NAME, text.c_str(), CLEAR_TO_END);
  std::fflush(stderr);
  m_bShown = true;
  m_lastShown = now;
  return true;
}

void CToolProgress::OnLoopEnded() {
  if (!m_bShown) return;
  std::fprintf(stderr, "%s%s", LINE_START, CLEAR_TO_END);
  std::fflush(stderr);
  m_bShown = false;
}
