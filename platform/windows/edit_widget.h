#pragma once
// The widget of an edit control, on QLineEdit for a single-line field
// (read-only, automatic horizontal scroll, digits only) or on QPlainTextEdit
// for a multi-line one whose text wraps. Both share this one implementation:
// typed characters reach the control's class as WM_CHAR and default
// processing types them; Ctrl+A, Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) act on
// the field before any class sees a character; every change of the text
// reaches the dialog as EN_CHANGE.

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/windows/char_keys.h"
#include "platform/windows/control_widget.h"

template <class TQtEdit>
class CEditWidget : public TQtEdit, public CControlWidget {
public:
  CEditWidget(const DialogItemTemplate& item, QWidget* parent);

  ControlRole Role() const override { return ControlRole::Edit; }
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override;
  void SetText(const CString& text) override;
  void SelectAllText() override { TQtEdit::selectAll(); }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  bool RunEditShortcut(const QKeyEvent& event);
  void TypeChar(UINT code);
  CCharRouter m_router;
};

extern template class CEditWidget<QLineEdit>;
extern template class CEditWidget<QPlainTextEdit>;
using CLineEditWidget = CEditWidget<QLineEdit>;
using CMultiLineEditWidget = CEditWidget<QPlainTextEdit>;

enum class EditShortcut { None, SelectAll, Undo, Redo };

// The field's own keys, which act before the characters they would make
// (1, 25 and 26) reach any class that filters them.
EditShortcut EditShortcutOf(int key, Qt::KeyboardModifiers modifiers);

// ES_NUMBER drops typed characters that are not digits; control codes pass.
bool IsDroppedByEditStyle(DWORD style, UINT code);

// EM_GETSEL's result: start in the low word, end in the high word; the two
// are also stored through wParam and lParam when those point at DWORDs.
LRESULT AnswerGetSel(int start, int end, WPARAM wParam, LPARAM lParam);
