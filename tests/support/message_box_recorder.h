#pragma once
// Message boxes caught instead of shown, for the tests that expect them.

#include <string>
#include <vector>

#include "platform/core/message_box.h"

// Records every message box instead of showing it, for its lifetime.
class CMessageBoxRecorder {
public:
  CMessageBoxRecorder();
  CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
  CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;
  ~CMessageBoxRecorder();

  const std::vector<std::string>& GetTexts() const { return m_texts; }

private:
  std::vector<std::string> m_texts;
  MessageBoxPresenter m_previous;
};

