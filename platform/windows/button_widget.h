#pragma once
// A push button. The dialog, not Qt, decides what Enter presses, so the
// button never becomes a default of Qt's on its own and has no Qt shortcut.
// While it has the keyboard focus it shows a focus frame.

#include <QPushButton>

#include "platform/windows/control_widget.h"

class CButtonWidget : public QPushButton, public CControlWidget {
public:
  CButtonWidget(const DialogItemTemplate& item, QWidget* parent);

  ControlRole Role() const override;
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override;
  void SetText(const CString& text) override;

protected:
  void paintEvent(QPaintEvent* event) override;
};
