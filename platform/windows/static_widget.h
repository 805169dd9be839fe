#pragma once
// A static control: a label whose '&' marks its mnemonic (shown literally with
// SS_NOPREFIX), or an icon (SS_ICON). A disabled label looks disabled and
// keeps its text.

#include <QWidget>

#include "platform/windows/control_widget.h"

struct CIconHandle;

class CStaticWidget : public QWidget, public CControlWidget {
public:
  CStaticWidget(const DialogItemTemplate& item, QWidget* parent);

  ControlRole Role() const override;
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override { return m_text; }
  void SetText(const CString& text) override;
  void PlaceAt(int x, int y, int width, int height) override;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int TextFlags() const;
  void FitOneLineText();

  CString m_text;
  const CIconHandle* m_pIcon = nullptr;
  int m_nTemplateWidth = 0;
};
