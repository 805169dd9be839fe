#pragma once
// While a CInterruptWatch lives, Ctrl+C (SIGINT, or the console's Ctrl+C and
// Ctrl+Break on Windows) is noted instead of ending
// the program, so that a long request can stop as Cancel stops it and the
// copies made so far are still saved. An interrupt that the program was
// started to ignore stays ignored.

class CInterruptWatch {
public:
  CInterruptWatch();
  CInterruptWatch(const CInterruptWatch&) = delete;
  CInterruptWatch& operator=(const CInterruptWatch&) = delete;
  // Gives the interrupt back its earlier action.
  ~CInterruptWatch();

  bool WasInterrupted() const;
  // Once the work is safe: ends the program as the interrupt would have, so
  // that a shell running it in a loop stops too.
  [[noreturn]] static void EndAsInterrupted();

private:
  bool m_bWatching = false;
};
