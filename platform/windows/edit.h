#pragma once
// Edit controls: a single-line field (read-only, automatic horizontal scroll,
// digits only) and a multi-line one whose text wraps. Typed characters reach
// the control's class as WM_CHAR; default processing types them. Every change
// of the text reaches the dialog as EN_CHANGE.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/windows/char_keys.h"
#include "platform/windows/control_widget.h"

class CLineEditWidget : public QLineEdit, public CControlWidget {
public:
  CLineEditWidget(const DialogItemTemplate& item, QWidget* parent);

  ControlRole Role() const override { return ControlRole::Edit; }
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override;
  void SetText(const CString& text) override;
  void SelectAllText() override { selectAll(); }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void TypeChar(UINT code);
  CCharRouter m_router;
};

class CMultiLineEditWidget : public QPlainTextEdit, public CControlWidget {
public:
  CMultiLineEditWidget(const DialogItemTemplate& item, QWidget* parent);

  ControlRole Role() const override { return ControlRole::Edit; }
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override;
  void SetText(const CString& text) override;
  void SelectAllText() override { selectAll(); }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void TypeChar(UINT code);
  CCharRouter m_router;
};

// ES_NUMBER drops typed characters that are not digits; control codes pass.
bool IsDroppedByEditStyle(DWORD style, UINT code);

// EM_GETSEL's result: start in the low word, end in the high word; the two
// are also stored through wParam and lParam when those point at DWORDs.
LRESULT AnswerGetSel(int start, int end, WPARAM wParam, LPARAM lParam);
