#pragma once
// The in-memory form of a dialog template that Windows creates dialogs from
// (DLGTEMPLATEEX with its DLGITEMTEMPLATEEX items, UTF-16 texts, aligned as
// the system wants), made from the application's constant templates.
// Window-free, so that tests read it on any system.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/dialog_template.h"

// List boxes draw their lines themselves from the owner's lines
// (LBS_NODATA | LBS_OWNERDRAWFIXED), so that a million lines cost no more
// than ten; the dialog's own WS_VISIBLE is left out, as the layer shows the
// dialog once OnInitDialog has run.
std::vector<std::uint16_t> MakeDialogTemplateImage(const DialogTemplate& dialog);

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::u16string Utf16OfText(std::string_view text);

constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NODATA = 0x2000;
