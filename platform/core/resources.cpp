#include "platform/core/resources.h"

namespace {

const ApplicationResources*& InstalledResources() {
  static const ApplicationResources* resources = nullptr;
  return resources;
}

}  // namespace

void AfxSetResources(const ApplicationResources* resources) { InstalledResources() = resources; }

const ApplicationResources* AfxGetResources() { return InstalledResources(); }

const DialogTemplate* AfxFindDialogTemplate(UINT nIDTemplate) {
  const ApplicationResources* resources = AfxGetResources();
  if (resources == nullptr) return nullptr;
  for (const DialogResource& dialog : resources->dialogs) {
    if (dialog.id == nIDTemplate) return dialog.dialog;
  }
  return nullptr;
}

const IconResource* AfxFindIconResource(UINT nIDResource) {
  const ApplicationResources* resources = AfxGetResources();
  if (resources == nullptr) return nullptr;
  for (const IconResource& icon : resources->icons) {
    if (icon.id == nIDResource) return &icon;
  }
  return nullptr;
}

BOOL AfxLoadString(UINT nID, CString& rString) {
  rString.clear();
  const ApplicationResources* resources = AfxGetResources();
  if (resources == nullptr) return FALSE;
  for (const StringResource& string : resources->strings) {
    if (string.id == nID && string.text != nullptr) {
      rString = string.text;
      return TRUE;
    }
  }
  return FALSE;
}
