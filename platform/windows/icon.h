#pragma once
// Icons of the application's resources: each is built once, with all of its
// images, and kept for the life of the program; an HICON points at one.

#include <QIcon>
#include <QPixmap>

#include "platform/core/resources.h"

struct CIconHandle {
  QIcon icon;
};

// The system's icon size, SM_CXICON × SM_CYICON.
constexpr int ICON_SIZE = 32;

// Gives nullptr when the resources hold no icon with this id.
const CIconHandle* LoadIconResource(UINT nIDResource);

// The icon at the system's icon size.
QPixmap IconPixmap(const CIconHandle& icon);

// One image of an icon resource, '.' pixels transparent.
QImage PaintIconImage(const IconResource& icon, const IconImage& image);
