#include "platform/windows/list_box_widget.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <new>
#include <optional>

#include "platform/core/memory_ceiling.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"

int CListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant CListBoxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= Count()) return {};
  const std::string_view line = m_lines.At(index.row());
  return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

int CListBoxModel::AddLine(std::string_view line, std::int64_t nMaxLines) {
  const int row = Count();
  if (row >= nMaxLines) return -1;
  if (row % LINES_BETWEEN_MEMORY_CHECKS == 0) {
    const std::optional<std::uint64_t> nHeadroom = GetDataHeadroom();
    if (nHeadroom && !HasRoomForMoreLines(*nHeadroom, row)) return -1;
  }
  beginInsertRows(QModelIndex(), row, row);
  const bool bAdded = m_lines.Add(line);
  endInsertRows();
  return bAdded ? row : -1;
}

void CListBoxModel::Clear() {
  beginResetModel();
  m_lines.Clear();
  endResetModel();
}

CListBoxWidget::CListBoxWidget(const DialogItemTemplate& item, QWidget* parent)
    // A row is the font's height and its margins, well within twice the height.
    : QListView(parent), CControlWidget(this, item), m_nMaxLines(MaxListBoxLines(2 * fontMetrics().height())) {
  setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setUniformItemSizes(true);
  setVerticalScrollBarPolicy((item.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy((item.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  if (!(item.style & WS_BORDER)) setFrameStyle(QFrame::NoFrame);
  setModel(&m_model);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { OnSelectionChanged(); });
}

void CListBoxWidget::mousePressEvent(QMouseEvent* event) {
  if (!indexAt(event->position().toPoint()).isValid()) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  QListView::mousePressEvent(event);
}

void CListBoxWidget::keyPressEvent(QKeyEvent* event) {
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

LRESULT CListBoxWidget::AddLine(LPARAM text) {
  QScopedValueRollback<bool> programmatic(m_bProgrammaticChange, true);
  try {
    const char* line = reinterpret_cast<const char*>(text);
    const int row = m_model.AddLine(line == nullptr ? "" : line, m_nMaxLines);
    return row < 0 ? LB_ERRSPACE : row;
  } catch (const std::bad_alloc&) {
    return LB_ERRSPACE;
  }
}

LRESULT CListBoxWidget::ResetContent() {
  QScopedValueRollback<bool> programmatic(m_bProgrammaticChange, true);
  m_model.Clear();
  return 0;
}
