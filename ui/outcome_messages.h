#pragma once
// The message boxes that a document's outcome asks for, shown in order.

struct DocOutcome;

void ShowOutcomeMessages(const DocOutcome& outcome);
