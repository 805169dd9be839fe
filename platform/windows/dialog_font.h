#pragma once
// The font a dialog template names, and the base units it gives. A typeface
// the desktop lacks ("MS Sans Serif" on Linux) becomes the desktop's default
// sans font at the same point size.

#include <QFont>

#include "platform/core/dialog_template.h"
#include "platform/core/dialog_units.h"

QFont DialogFont(const DialogTemplate& dialog);
DialogBaseUnits DialogBaseUnitsOf(const QFont& font);
