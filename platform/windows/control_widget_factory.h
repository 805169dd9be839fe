#pragma once
// The one place that knows every kind of control widget: a dialog builds its
// controls from their template items here, and the control base knows none.

#include "platform/core/dialog_template.h"

class QWidget;

// A control widget of the template item, created with the dialog as its
// parent; nullptr for a class the layer has no widget of.
QWidget* CreateControlWidget(const DialogItemTemplate& item, QWidget* dialog);
