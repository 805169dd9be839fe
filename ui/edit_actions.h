#pragma once
// The edits of the selected run that both windows offer, in the picture
// window's Edit menu and on the list's keys: Delete, Move, Mirror
// horizontally and vertically, Copy and Paste through the clipboard. Each
// window hands the command here and shows the outcome.

#include <optional>

#include "document/doc_outcome.h"
#include "model/command_clip.h"
#include "platform/core/types.h"

class CMenu;
class CPictureDoc;

// Quorvel's own form of copied commands on the clipboard.
constexpr const char* COMMANDS_MIME_TYPE = "application/x-quorvel-commands";

// Whether the command is one of the edits.
bool IsEditCommand(UINT nID);
// Whether the document offers the edit now; Paste also needs commands on the clipboard.
bool IsEditOffered(const CPictureDoc& document, UINT nID);
// Carries out the edit on the document.
DocOutcome RunEditCommand(CPictureDoc& document, UINT nID);
// The commands the clipboard holds in Quorvel's form, if any.
std::optional<CommandClip> ReadClipboardClip();

// The edit items, behind Undo and Redo, and their states from the document.
void AppendEditItems(CMenu& edit);
void UpdateEditItems(CMenu& menu, const CPictureDoc& document);
