#include "platform/windows/control_widget_factory.h"

#include "platform/core/styles.h"
#include "platform/windows/button_widget.h"
#include "platform/windows/edit_widget.h"
#include "platform/windows/list_box_widget.h"
#include "platform/windows/static_widget.h"

QWidget* CreateControlWidget(const DialogItemTemplate& item, QWidget* dialog) {
  switch (item.windowClass) {
    case ControlClass::Button:
      return new CButtonWidget(item, dialog);
    case ControlClass::Edit:
      if (item.style & ES_MULTILINE) return new CMultiLineEditWidget(item, dialog);
      return new CLineEditWidget(item, dialog);
    case ControlClass::Static:
      return new CStaticWidget(item, dialog);
    case ControlClass::ListBox:
      return new CListBoxWidget(item, dialog);
  }
  return nullptr;
}
