/*
 * Runs a list box on a Qt list view: LB_ messages arrive in DefaultWindowProc, which passes each
 * to a method working on the selection or on CListBoxModel, the holder of the lines. Selection
 * changes travel back to the dialog as LBN_SELCHANGE. The methods that change lines or selection
 * set m_bProgrammaticChange meanwhile, so the dialog hears of the user's changes and not of its
 * own.
 */
#include "platform/list_box.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <new>

#include "platform/messages.h"
#include "platform/styles.h"

// A valid parent is a line, and lines have no children in a flat list.
int CListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant CListBoxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count()) return {};
  return m_lines[static_cast<std::size_t>(index.row())];
}

int CListBoxModel::AddLine(QString line) {
  const int row = Count();
  // The view learns of the new row from this begin and end pair, so the line must be added between
  // them.
  beginInsertRows(QModelIndex(), row, row);
  m_lines.push_back(std::move(line));
  endInsertRows();
  return row;
}

void CListBoxModel::Clear() {
  beginResetModel();
  m_lines.clear();
  endResetModel();
}

CListBoxWidget::CListBoxWidget(const DialogItemTemplate& item, QWidget* parent)
    : QListView(parent), CControlWidget(this, item) {
  setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setVerticalScrollBarPolicy((item.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy((item.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (!(item.style & WS_BORDER)) setFrameStyle(QFrame::NoFrame);
  setModel(&m_model);
  // Must follow setModel, which creates the selection model connected here.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { OnSelectionChanged(); });
}

// A press below the last line takes the focus but does not reach QListView, which would clear the
// selection.
void CListBoxWidget::mousePressEvent(QMouseEvent* event) {
  if (!indexAt(event->position().toPoint()).isValid()) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  QListView::mousePressEvent(event);
}

void CListBoxWidget::keyPressEvent(QKeyEvent* event) {
  // After SelectLine has cleared the selection, Qt still holds the old current line. Dropping it
  // makes the arrow keys start afresh instead of from that line.
  if (!selectionModel()->hasSelection() && currentIndex().isValid()) {
    QScopedValueRollback<bool> programmatic(m_bProgrammaticChange, true);
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  QListView::keyPressEvent(event);
}

void CListBoxWidget::OnSelectionChanged() {
  if (m_bProgrammaticChange || !(Item().style & LBS_NOTIFY)) return;
  NotifyDialog(LBN_SELCHANGE);
}

LRESULT CListBoxWidget::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LB_GETCURSEL:
      return SelectedLine();
    case LB_SETCURSEL:
      return SelectLine(wParam);
    case LB_ADDSTRING:
      return AddLine(lParam);
    case LB_RESETCONTENT:
      return ResetContent();
    case LB_GETCOUNT:
      return m_model.Count();
    default:
      return 0;
  }
}

LRESULT CListBoxWidget::SelectedLine() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  return selected.isEmpty() ? LB_ERR : selected.first().row();
}

LRESULT CListBoxWidget::SelectLine(WPARAM index) {
  QScopedValueRollback<bool> programmatic(m_bProgrammaticChange, true);
  // WPARAM is unsigned, so -1 arrives as a huge value; the signed cast restores it, and the test
  // below then clears the selection.
  const auto row = static_cast<int>(static_cast<std::intptr_t>(index));
  if (row < 0 || row >= m_model.Count()) {
    selectionModel()->clearSelection();
    return LB_ERR;
  }
  const QModelIndex line = m_model.index(row);
  selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
  scrollTo(line);
  return row;
}

// The parameter carries a pointer to UTF-8 text; null adds an empty line. The result is the new
// line's index, or LB_ERRSPACE when memory runs out.
LRESULT CListBoxWidget::AddLine(LPARAM text) {
  QScopedValueRollback<bool> programmatic(m_bProgrammaticChange, true);
  try {
    const char* line = reinterpret_cast<const char*>(text);
    return m_model.AddLine(QString::fromUtf8(line == nullptr ? "" : line));
  } catch (const std::bad_alloc&) {
    return LB_ERRSPACE;
  }
}

LRESULT CListBoxWidget::ResetContent() {
  QScopedValueRollback<bool> programmatic(m_bProgrammaticChange, true);
  m_model.Clear();
  return 0;
}
