#pragma once
// The application's resources (dialog templates, strings, icons, help text)
// are data of the application; it hands them to the layer once at start-up
// and the layer looks them up by id.

#include <cstdint>
#include <span>

#include "platform/core/dialog_template.h"
#include "platform/core/types.h"

struct DialogResource {
  UINT id;
  const DialogTemplate* dialog;
};

struct StringResource {
  UINT id;
  const char* text;
};

// One image of an icon: width × height characters, row by row, each a hex
// digit '0'–'f' indexing the icon's palette, or '.' for a transparent pixel.
struct IconImage {
  int width;
  int height;
  const char* pixels;
};

struct IconResource {
  UINT id;
  std::span<const std::uint32_t, 16> palette;  // 0xRRGGBB
  std::span<const IconImage> images;
};

struct ApplicationResources {
  std::span<const DialogResource> dialogs;
  std::span<const StringResource> strings;
  std::span<const IconResource> icons;
  const char* helpText;  // what the default help handler shows
};

void AfxSetResources(const ApplicationResources* resources);
const ApplicationResources* AfxGetResources();
const DialogTemplate* AfxFindDialogTemplate(UINT nIDTemplate);
const IconResource* AfxFindIconResource(UINT nIDResource);
// Gives FALSE, with rString emptied, when there is no such string.
BOOL AfxLoadString(UINT nID, CString& rString);
