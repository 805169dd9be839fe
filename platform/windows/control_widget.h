#pragma once
// What the layer's control widgets share: their template item, the way they
// tell their dialog of a notification, and their role for the keyboard rules.

#include <QWidget>

#include "platform/core/dialog_navigation.h"
#include "platform/core/dialog_template.h"
#include "platform/windows/peer_widget.h"

class CControlWidget : public CPeerWidget {
public:
  CControlWidget(QWidget* self, const DialogItemTemplate& item) : CPeerWidget(self, item.id), m_item(item) {}

  const DialogItemTemplate& Item() const { return m_item; }
  virtual ControlRole Role() const = 0;
  // Puts the control at its template rectangle, converted to pixels.
  virtual void PlaceAt(int x, int y, int width, int height) { Peer().m_pWidget->setGeometry(x, y, width, height); }
  // Selects the whole text, as the dialog manager does when an edit is reached by the keyboard.
  virtual void SelectAllText() {}

protected:
  // WM_COMMAND with this control's id and the code, to the dialog's message map.
  void NotifyDialog(UINT notifyCode);

private:
  const DialogItemTemplate& m_item;
};

CControlWidget* AsControlWidget(QWidget* widget);
