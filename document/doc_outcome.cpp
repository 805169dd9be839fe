#include "document/doc_outcome.h"

#include <algorithm>
#include <utility>

std::string DocMessage::GetLine() const { return file.empty() ? text : text + ": " + file; }

void DocOutcome::Add(DocMessageKind kind, std::string text, std::string file) {
  Add(DocMessage{kind, std::move(text), std::move(file)});
}

void DocOutcome::Add(DocMessage message) {
  if (!message.text.empty()) messages.push_back(std::move(message));
}

bool DocOutcome::IsRefused() const {
  return std::ranges::any_of(messages, [](const DocMessage& m) { return m.kind == DocMessageKind::refusal; });
}

std::vector<std::string> DocOutcome::GetBoxTexts() const {
  std::vector<std::string> texts;
  for (const DocMessage& message : messages) {
    if (message.kind != DocMessageKind::information) texts.push_back(message.text);
  }
  return texts;
}
