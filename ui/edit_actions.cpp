#include "ui/edit_actions.h"

#include <array>

#include "document/picture_doc.h"
#include "platform/core/menu.h"
#include "platform/windows/clipboard.h"
#include "ui/resources/resource_ids.h"

namespace {

struct EditItem {
  UINT nID;
  const char* text;
};

constexpr std::array<EditItem, 6> EDIT_ITEMS = {{
    {ID_EDIT_COPY, "&Copy\tCtrl+C"},
    {ID_EDIT_PASTE, "&Paste\tCtrl+V"},
    {ID_EDIT_DELETE, "&Delete\tDel"},
    {ID_EDIT_MOVE, "&Move by the Offsets"},
    {ID_EDIT_MIRROR_HORIZONTALLY, "Mirror &Horizontally"},
    {ID_EDIT_MIRROR_VERTICALLY, "Mirror &Vertically"},
}};

DocOutcome CopyToClipboard(CPictureDoc& document) {
  const std::optional<CopiedRun> copied = document.Copy();
  if (copied) CClipboard::Put(COMMANDS_MIME_TYPE, EncodeClip(copied->clip), copied->text);
  return {};
}

}  // namespace

bool IsEditCommand(UINT nID) {
  for (const EditItem& item : EDIT_ITEMS) {
    if (item.nID == nID) return true;
  }
  return false;
}

std::optional<CommandClip> ReadClipboardClip() {
  const auto bytes = CClipboard::Get(COMMANDS_MIME_TYPE);
  if (!bytes) return std::nullopt;
  return DecodeClip(*bytes);
}

bool IsEditOffered(const CPictureDoc& document, UINT nID) {
  switch (nID) {
    case ID_EDIT_DELETE:
      return document.CanDeleteSelection();
    case ID_EDIT_MOVE:
    case ID_EDIT_MIRROR_HORIZONTALLY:
    case ID_EDIT_MIRROR_VERTICALLY:
      return document.CanMoveSelection();
    case ID_EDIT_COPY:
      return document.CanCopySelection();
    case ID_EDIT_PASTE:
      return document.CanPaste() && ReadClipboardClip().has_value();
    default:
      return false;
  }
}

DocOutcome RunEditCommand(CPictureDoc& document, UINT nID) {
  // A key still comes while its item is grey.
  if (!IsEditOffered(document, nID)) return {};
  switch (nID) {
    case ID_EDIT_DELETE:
      return document.Delete();
    case ID_EDIT_MOVE:
      return document.Move();
    case ID_EDIT_MIRROR_HORIZONTALLY:
      return document.Mirror(MirrorAxis::Horizontal, MirrorAbout::Run);
    case ID_EDIT_MIRROR_VERTICALLY:
      return document.Mirror(MirrorAxis::Vertical, MirrorAbout::Run);
    case ID_EDIT_COPY:
      return CopyToClipboard(document);
    case ID_EDIT_PASTE:
      return document.Paste(*ReadClipboardClip());
    default:
      return {};
  }
}

void AppendEditItems(CMenu& edit) {
  edit.AppendMenu(MF_SEPARATOR);
  for (const EditItem& item : EDIT_ITEMS) edit.AppendMenu(MF_STRING | MF_GRAYED, item.nID, item.text);
}

void UpdateEditItems(CMenu& menu, const CPictureDoc& document) {
  for (const EditItem& item : EDIT_ITEMS) {
    menu.EnableMenuItem(item.nID, IsEditOffered(document, item.nID) ? MF_ENABLED : MF_GRAYED);
  }
}
