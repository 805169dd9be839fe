#pragma once
// The widget of a list box: unsorted lines painted only where they show,
// taken from the owner's line source or from the lines added one by one, and
// scrolled by whole lines, so that its cost does not grow with the number of
// lines (up to MAX_LIST_LINES). One line is selected at a time, or, with
// LBS_EXTENDEDSEL, any lines, extended with Shift and toggled with Ctrl. Only
// a user's change of the selection raises LBN_SELCHANGE, and a double click
// on a line LBN_DBLCLK.

#include <QAbstractScrollArea>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/list_box_lines.h"
#include "platform/core/list_navigation.h"
#include "platform/core/list_selection.h"
#include "platform/windows/control_widget.h"

class QStyleOptionViewItem;

class CListBoxWidget : public QAbstractScrollArea, public CControlWidget {
public:
  CListBoxWidget(const DialogItemTemplate& item, QWidget* parent);

  ControlRole Role() const override { return ControlRole::ListBox; }
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CString GetText() const override { return {}; }
  void SetText(const CString&) override {}

  // The owner's lines, LB_SETCOUNT of them, or with nullptr the added ones.
  void SetLineSource(const CListLineSource* pSource);
  const CListSelection& Selection() const { return m_selection; }
  // What the box shows, for tests that read it, as the program never does:
  // the text of a line (nullopt for no such line), the first line in view,
  // and the rectangle of a line in the viewport.
  std::optional<std::string> LineText(std::int32_t nLine) const;
  std::int32_t TopLine() const;
  QRect LineRect(std::int32_t nLine) const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  // A click below the last line leaves the selection as it is.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Selects as a press does, then tells the dialog with LBN_DBLCLK.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  LRESULT AddLine(LPARAM text);
  LRESULT SetCount(WPARAM count);
  LRESULT SelectedLine() const;
  LRESULT SelectLine(WPARAM index);
  LRESULT SetTopLine(WPARAM index);
  LRESULT SelectRange(WPARAM first, LPARAM last);
  LRESULT SelectionMessage(UINT message, WPARAM wParam, LPARAM lParam);

  // Applies the user's gesture to a line, brings the caret into view and
  // tells the dialog when the selection changed.
  void Gesture(ListGesture gesture, std::int32_t nLine);
  void PaintLine(QPainter& painter, QStyleOptionViewItem& option, std::int32_t nLine);
  // The line the pointer is over while dragging, above or below the view included.
  std::int32_t LineNearY(int y) const;
  std::int32_t PageLines() const;
  void ShowLine(std::int32_t nLine);
  void SetCountAndRefresh(std::int32_t nCount);
  void UpdateScrollRange();
  void UpdateRowHeight();
  bool IsExtended() const;
  std::int32_t LineCount() const { return m_selection.GetCount(); }

  CListBoxLines m_addedLines;
  const CListLineSource* m_pSource = &m_addedLines;
  // Holds the line count too, so that the two cannot differ.
  CListSelection m_selection;
  int m_nRowHeight = 1;
  std::optional<ListGesture> m_dragGesture;
};

// The widget of a list box object, or nullptr while it has none.
CListBoxWidget* ListBoxWidgetOf(const CWnd* pWnd);
