#pragma once
// While a CMessageBoxPrinter lives, each message box the document or the
// model asks for is one line on standard error, as the tool prints its
// failures: the tool has no window to show a box in.

#include "platform/core/message_box.h"

class CMessageBoxPrinter {
public:
  CMessageBoxPrinter();
  CMessageBoxPrinter(const CMessageBoxPrinter&) = delete;
  CMessageBoxPrinter& operator=(const CMessageBoxPrinter&) = delete;
  ~CMessageBoxPrinter();

private:
  MessageBoxPresenter m_previous;
};
