#include "platform/windows/edit_widget.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/core/messages.h"
#include "platform/core/styles.h"

namespace {

// A read-only field has the dialog's own background, as on the original platform.
void ShowReadOnlyLook(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  widget->setPalette(palette);
}

void ApplyStyle(QLineEdit& edit, const DialogItemTemplate& item) {
  edit.setFrame((item.style & WS_BORDER) || (item.exStyle & WS_EX_STATICEDGE));
  edit.setContextMenuPolicy(Qt::DefaultContextMenu);
}

void ApplyStyle(QPlainTextEdit& edit, const DialogItemTemplate& item) {
  edit.setTabChangesFocus(true);
  edit.setLineWrapMode((item.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  edit.setVerticalScrollBarPolicy((item.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (item.style & WS_BORDER) {
    edit.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  } else if (item.exStyle & WS_EX_STATICEDGE) {
    edit.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edit.setLineWidth(1);
  } else {
    edit.setFrameStyle(QFrame::NoFrame);
  }
  edit.document()->setDocumentMargin(2);
}

LRESULT GetSelection(const QLineEdit& edit, WPARAM wParam, LPARAM lParam) {
  if (edit.hasSelectedText()) return AnswerGetSel(edit.selectionStart(), edit.selectionEnd(), wParam, lParam);
  return AnswerGetSel(edit.cursorPosition(), edit.cursorPosition(), wParam, lParam);
}

LRESULT GetSelection(const QPlainTextEdit& edit, WPARAM wParam, LPARAM lParam) {
  const QTextCursor cursor = edit.textCursor();
  return AnswerGetSel(cursor.selectionStart(), cursor.selectionEnd(), wParam, lParam);
}

QString TextOf(const QLineEdit& edit) { return edit.text(); }
QString TextOf(const QPlainTextEdit& edit) { return edit.toPlainText(); }

void ReplaceText(QLineEdit& edit, const QString& text) {
  edit.setText(text);
  edit.setCursorPosition(0);
}

void ReplaceText(QPlainTextEdit& edit, const QString& text) { edit.setPlainText(text); }

}  // namespace

EditShortcut EditShortcutOf(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers pressed = modifiers & ~Qt::KeypadModifier;
  if (pressed == Qt::ControlModifier) {
    if (key == Qt::Key_A) return EditShortcut::SelectAll;
    if (key == Qt::Key_Z) return EditShortcut::Undo;
    if (key == Qt::Key_Y) return EditShortcut::Redo;
  }
  if (pressed == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) return EditShortcut::Redo;
  return EditShortcut::None;
}

bool IsDroppedByEditStyle(DWORD style, UINT code) {
  if (!(style & ES_NUMBER) || code < 0x20) return false;
  return code < '0' || code > '9';
}

LRESULT AnswerGetSel(int start, int end, WPARAM wParam, LPARAM lParam) {
  if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
  if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
  return static_cast<LRESULT>((static_cast<DWORD>(start) & 0xFFFF) | ((static_cast<DWORD>(end) & 0xFFFF) << 16));
}

template <class TQtEdit>
CEditWidget<TQtEdit>::CEditWidget(const DialogItemTemplate& item, QWidget* parent)
    : TQtEdit(parent), CControlWidget(this, item) {
  this->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  this->setReadOnly(item.style & ES_READONLY);
  if (item.style & ES_READONLY) ShowReadOnlyLook(this);
  ApplyStyle(*this, item);
  SetText(item.text == nullptr ? "" : item.text);
  // Every change of the text, typed or set, is told to the dialog.
  QObject::connect(this, &TQtEdit::textChanged, this, [this] { NotifyDialog(EN_CHANGE); });
}

template <class TQtEdit>
void CEditWidget<TQtEdit>::keyPressEvent(QKeyEvent* event) {
  if (RunEditShortcut(*event)) return;
  if (!m_router.Route(Peer(), event)) TQtEdit::keyPressEvent(event);
}

template <class TQtEdit>
bool CEditWidget<TQtEdit>::RunEditShortcut(const QKeyEvent& event) {
  switch (EditShortcutOf(event.key(), event.modifiers())) {
    case EditShortcut::SelectAll:
      this->selectAll();
      return true;
    case EditShortcut::Undo:
      if (!this->isReadOnly()) this->undo();
      return true;
    case EditShortcut::Redo:
      if (!this->isReadOnly()) this->redo();
      return true;
    case EditShortcut::None:
      break;
  }
  return false;
}

template <class TQtEdit>
void CEditWidget<TQtEdit>::TypeChar(UINT code) {
  if (IsDroppedByEditStyle(Item().style, code)) return;
  if (QKeyEvent* original = m_router.OriginalEvent(code)) {
    TQtEdit::keyPressEvent(original);
    return;
  }
  QKeyEvent typed = MakeKeyEventForChar(code);
  TQtEdit::keyPressEvent(&typed);
}

template <class TQtEdit>
LRESULT CEditWidget<TQtEdit>::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      TypeChar(static_cast<UINT>(wParam));
      return 0;
    case EM_GETSEL:
      return GetSelection(*this, wParam, lParam);
    default:
      return 0;
  }
}

template <class TQtEdit>
CString CEditWidget<TQtEdit>::GetText() const {
  return TextOf(*this).toStdString();
}

template <class TQtEdit>
void CEditWidget<TQtEdit>::SetText(const CString& text) {
  ReplaceText(*this, QString::fromStdString(text));
}

template class CEditWidget<QLineEdit>;
template class CEditWidget<QPlainTextEdit>;
