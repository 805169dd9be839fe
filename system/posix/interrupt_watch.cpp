#include "system/interrupt_watch.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

volatile std::sig_atomic_t g_bInterrupted = 0;
struct sigaction g_previousAction {};

extern "C" void NoteInterrupt(int) { g_bInterrupted = 1; }

}  // namespace

CInterruptWatch::CInterruptWatch() {
  g_bInterrupted = 0;
  struct sigaction action {};
  action.sa_handler = NoteInterrupt;
  sigemptyset(&action.sa_mask);
  // The save goes on through an interrupt; reads and writes are restarted.
  action.sa_flags = SA_RESTART;
  if (sigaction(SIGINT, nullptr, &g_previousAction) != 0 || g_previousAction.sa_handler == SIG_IGN) return;
  m_bWatching = sigaction(SIGINT, &action, nullptr) == 0;
}

CInterruptWatch::~CInterruptWatch() {
  if (m_bWatching) sigaction(SIGINT, &g_previousAction, nullptr);
}

bool CInterruptWatch::WasInterrupted() const { return g_bInterrupted != 0; }

void CInterruptWatch::EndAsInterrupted() {
  std::fflush(nullptr);
  std::signal(SIGINT, SIG_DFL);
  std::raise(SIGINT);
  // Only reached while the interrupt is blocked: the status a shell gives an interrupted program.
  std::_Exit(128 + SIGINT);
}
