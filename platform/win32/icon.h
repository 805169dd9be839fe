#pragma once
// Icons of the application's resources: each is built once, at both of the
// system's sizes, and kept for the life of the program; an HICON points at one.

#include "platform/core/resources.h"

struct CIconHandle {
  void* big = nullptr;    // the system's HICON at SM_CXICON
  void* small = nullptr;  // and at SM_CXSMICON
};

// Gives nullptr when the resources hold no icon with this id.
const CIconHandle* LoadIconResource(UINT nIDResource);
void* NativeIconOf(const CIconHandle& icon, bool bBig);
