/*
 * Shows one box for each message in turn, and none for an empty list.
 */
#include "ui/outcome_messages.h"

#include "document/doc_outcome.h"
#include "platform/core/message_box.h"

void ShowOutcomeMessages(const DocOutcome& outcome) {
  for (const std::string& message : outcome.messages) AfxMessageBox(message.c_str(), MB_OK);
}
