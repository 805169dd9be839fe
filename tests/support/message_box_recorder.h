#pragma once
// Message boxes caught instead of shown, for the tests of the windows and of
// the window layer: the one presenter the tests install. The document and the
// model show no box; their tests read the outcomes instead.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/message_box.h"

// Records every message box instead of showing it, for its lifetime.
class CMessageBoxRecorder {
public:
  // onBox, when given, runs as each box is shown, for a test that looks at
  // the files or the windows while the box is up.
  explicit CMessageBoxRecorder(std::function<void(const std::string& text)> onBox = {});
  CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
  CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;
  ~CMessageBoxRecorder();

  // The boxes' texts and their types, in the order shown; a test may clear them.
  std::vector<std::string>& GetTexts() { return m_texts; }
  const std::vector<std::string>& GetTexts() const { return m_texts; }
  std::vector<UINT>& GetTypes() { return m_types; }

private:
  std::vector<std::string> m_texts;
  std::vector<UINT> m_types;
  MessageBoxPresenter m_previous;
};
