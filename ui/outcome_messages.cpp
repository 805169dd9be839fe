#include "ui/outcome_messages.h"

#include "document/doc_outcome.h"
#include "platform/core/message_box.h"

void ShowOutcomeMessages(const DocOutcome& outcome) {
  // The Information field shows the document's text as every change tells it.
  for (const std::string& text : outcome.GetBoxTexts()) AfxMessageBox(text.c_str(), MB_OK);
}
