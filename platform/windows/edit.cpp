#include "platform/windows/edit.h"

#include <QPalette>
#include <algorithm>

#include "platform/core/messages.h"
#include "platform/core/styles.h"

namespace {

// A read-only field has the dialog's own background, as on the original platform.
void ShowReadOnlyLook(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  widget->setPalette(palette);
}

Qt::FocusPolicy FocusPolicyOf(const DialogItemTemplate& item) {
  return (item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

}  // namespace

bool IsDroppedByEditStyle(DWORD style, UINT code) {
  if (!(style & ES_NUMBER) || code < 0x20) return false;
  return code < '0' || code > '9';
}

LRESULT AnswerGetSel(int start, int end, WPARAM wParam, LPARAM lParam) {
  if (wParam != 0) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
  if (lParam != 0) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
  return static_cast<LRESULT>((static_cast<DWORD>(start) & 0xFFFF) | ((static_cast<DWORD>(end) & 0xFFFF) << 16));
}

CLineEditWidget::CLineEditWidget(const DialogItemTemplate& item, QWidget* parent)
    : QLineEdit(parent), CControlWidget(this, item) {
  setFocusPolicy(FocusPolicyOf(item));
  setFrame((item.style & WS_BORDER) || (item.exStyle & WS_EX_STATICEDGE));
  setReadOnly(item.style & ES_READONLY);
  if (item.style & ES_READONLY) ShowReadOnlyLook(this);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  SetText(item.text == nullptr ? "" : item.text);
  // Every change of the text, typed or set, is told to the dialog.
  QObject::connect(this, &QLineEdit::textChanged, this, [this] { NotifyDialog(EN_CHANGE); });
}

void CLineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (!m_router.Route(Peer(), event)) QLineEdit::keyPressEvent(event);
}

void CLineEditWidget::TypeChar(UINT code) {
  if (IsDroppedByEditStyle(Item().style, code)) return;
  if (QKeyEvent* original = m_router.OriginalEvent(code)) {
    QLineEdit::keyPressEvent(original);
    return;
  }
  QKeyEvent typed = MakeKeyEventForChar(code);
  QLineEdit::keyPressEvent(&typed);
}

LRESULT CLineEditWidget::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      TypeChar(static_cast<UINT>(wParam));
      return 0;
    case EM_GETSEL:
      if (hasSelectedText()) return AnswerGetSel(selectionStart(), selectionEnd(), wParam, lParam);
      return AnswerGetSel(cursorPosition(), cursorPosition(), wParam, lParam);
    default:
      return 0;
  }
}

CString CLineEditWidget::GetText() const { return text().toStdString(); }

void CLineEditWidget::SetText(const CString& text) {
  setText(QString::fromStdString(text));
  setCursorPosition(0);
}

CMultiLineEditWidget::CMultiLineEditWidget(const DialogItemTemplate& item, QWidget* parent)
    : QPlainTextEdit(parent), CControlWidget(this, item) {
  setFocusPolicy(FocusPolicyOf(item));
  setTabChangesFocus(true);
  setReadOnly(item.style & ES_READONLY);
  if (item.style & ES_READONLY) ShowReadOnlyLook(this);
  setLineWrapMode((item.style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy((item.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy((item.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (item.style & WS_BORDER) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  } else if (item.exStyle & WS_EX_STATICEDGE) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  document()->setDocumentMargin(2);
  SetText(item.text == nullptr ? "" : item.text);
  QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] { NotifyDialog(EN_CHANGE); });
}

void CMultiLineEditWidget::keyPressEvent(QKeyEvent* event) {
  if (!m_router.Route(Peer(), event)) QPlainTextEdit::keyPressEvent(event);
}

void CMultiLineEditWidget::TypeChar(UINT code) {
  if (IsDroppedByEditStyle(Item().style, code)) return;
  if (QKeyEvent* original = m_router.OriginalEvent(code)) {
    QPlainTextEdit::keyPressEvent(original);
    return;
  }
  QKeyEvent typed = MakeKeyEventForChar(code);
  QPlainTextEdit::keyPressEvent(&typed);
}

LRESULT CMultiLineEditWidget::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      TypeChar(static_cast<UINT>(wParam));
      return 0;
    case EM_GETSEL: {
      const QTextCursor cursor = textCursor();
      return AnswerGetSel(cursor.selectionStart(), cursor.selectionEnd(), wParam, lParam);
    }
    default:
      return 0;
  }
}

CString CMultiLineEditWidget::GetText() const { return toPlainText().toStdString(); }

void CMultiLineEditWidget::SetText(const CString& text) { setPlainText(QString::fromStdString(text)); }
