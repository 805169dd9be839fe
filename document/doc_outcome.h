#pragma once
// What the user is to hear of an action once the document has carried it
// out: every message, in order, with the way it is shown, and the repeat
// field that is to get the keyboard focus after them. The document alone
// words it; the windows and quorvel-repeat present it as it stands.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/repeat_fields.h"

enum class DocMessageKind {
  // A message box that says why the action was refused or could not be
  // carried out whole (a failed save); a failure line in quorvel-repeat.
  refusal,
  // A message box about an action that was carried out but deserves a word;
  // a warning line in quorvel-repeat.
  notice,
  // The Information field's new text, which every view shows as the
  // document holds it; quorvel-repeat's standard output.
  information,
};

struct DocMessage {
  DocMessage() = default;
  DocMessage(DocMessageKind messageKind, std::string messageText, std::string aboutFile = {})
      : kind(messageKind), text(std::move(messageText)), file(std::move(aboutFile)) {}

  DocMessageKind kind = DocMessageKind::refusal;
  std::string text;
  // The file the message is about, where its box does not name it ("Unable
  // to open file for writing"); empty otherwise.
  std::string file;

  // The message as one line says it where no box shows: the text, then the file.
  std::string GetLine() const;
  bool operator==(const DocMessage&) const = default;
};

struct DocOutcome {
  std::vector<DocMessage> messages;
  std::optional<RepeatField> focusField;

  // Adds the message at the end; nothing for an empty text.
  void Add(DocMessageKind kind, std::string text, std::string file = {});
  void Add(DocMessage message);
  // Whether the action was refused or could not be carried out whole.
  bool IsRefused() const;
  // The texts of the message boxes, refusals and notices, in order.
  std::vector<std::string> GetBoxTexts() const;
};
