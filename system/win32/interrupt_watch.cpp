#include "system/interrupt_watch.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

volatile LONG g_bInterrupted = 0;

// Runs on a thread of its own that the console starts; the program goes on.
BOOL WINAPI NoteInterrupt(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  InterlockedExchange(&g_bInterrupted, 1);
  return TRUE;
}

}  // namespace

CInterruptWatch::CInterruptWatch() {
  InterlockedExchange(&g_bInterrupted, 0);
  m_bWatching = SetConsoleCtrlHandler(NoteInterrupt, TRUE) != 0;
}

CInterruptWatch::~CInterruptWatch() {
  if (m_bWatching) SetConsoleCtrlHandler(NoteInterrupt, FALSE);
}

bool CInterruptWatch::WasInterrupted() const { return InterlockedCompareExchange(&g_bInterrupted, 0, 0) != 0; }

void CInterruptWatch::EndAsInterrupted() {
  std::fflush(nullptr);
  // The status that Windows gives a console program that Ctrl+C ends.
  ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT));
}
