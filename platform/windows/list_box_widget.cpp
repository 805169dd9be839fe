#include "platform/windows/list_box_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>

#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/windows/dispatch.h"

namespace {

std::optional<ListKey> ListKeyOf(int key) {
  switch (key) {
    case Qt::Key_Up:
      return ListKey::Up;
    case Qt::Key_Down:
      return ListKey::Down;
    case Qt::Key_PageUp:
      return ListKey::PageUp;
    case Qt::Key_PageDown:
      return ListKey::PageDown;
    case Qt::Key_Home:
      return ListKey::Home;
    case Qt::Key_End:
      return ListKey::End;
    default:
      return std::nullopt;
  }
}

// Line numbers travel in a message parameter as they are; anything outside the int32 range is no line.
std::int32_t LineOf(std::intptr_t value) {
  return value < -1 || value > MAX_LIST_LINES ? -2 : static_cast<std::int32_t>(value);
}

}  // namespace

CListBoxWidget::CListBoxWidget(const DialogItemTemplate& item, QWidget* parent)
    : QAbstractScrollArea(parent), CControlWidget(this, item) {
  setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  setVerticalScrollBarPolicy((item.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (!(item.style & WS_BORDER)) setFrameStyle(QFrame::NoFrame);
  verticalScrollBar()->setSingleStep(1);
  UpdateRowHeight();
}

bool CListBoxWidget::IsExtended() const { return (Item().style & LBS_EXTENDEDSEL) != 0; }

void CListBoxWidget::SetLineSource(const CListLineSource* pSource) {
  m_pSource = pSource != nullptr ? pSource : &m_addedLines;
  m_addedLines.Clear();
  SetCountAndRefresh(0);
}

std::optional<std::string> CListBoxWidget::LineText(std::int32_t nLine) const {
  if (nLine < 0 || nLine >= LineCount()) return std::nullopt;
  return m_pSource->GetLineText(nLine);
}

std::int32_t CListBoxWidget::TopLine() const { return verticalScrollBar()->value(); }

std::int32_t CListBoxWidget::PageLines() const { return WholeRowsIn(viewport()->height(), m_nRowHeight); }

QRect CListBoxWidget::LineRect(std::int32_t nLine) const {
  const std::int64_t nRow = std::int64_t{nLine} - TopLine();
  if (nLine < 0 || nLine >= LineCount() || nRow < 0 || nRow > PageLines()) return {};
  return {0, static_cast<int>(nRow) * m_nRowHeight, viewport()->width(), m_nRowHeight};
}

void CListBoxWidget::SetCountAndRefresh(std::int32_t nCount) {
  m_selection.Reset(nCount);
  UpdateScrollRange();
  viewport()->update();
}

void CListBoxWidget::UpdateScrollRange() {
  const std::int32_t nPage = PageLines();
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(nPage);
  bar->setRange(0, LastTopLine(LineCount(), nPage));
}

void CListBoxWidget::UpdateRowHeight() {
  QStyleOptionViewItem option;
  option.initFrom(this);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.text = QStringLiteral("Xg");
  const QSize size = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
  m_nRowHeight = std::max(size.height(), fontMetrics().height());
  UpdateScrollRange();
}

void CListBoxWidget::ShowLine(std::int32_t nLine) {
  verticalScrollBar()->setValue(TopLineShowing(nLine, TopLine(), LineCount(), PageLines()));
  viewport()->update();
}

void CListBoxWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
}

void CListBoxWidget::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) UpdateRowHeight();
}

// The bar's value is the top line, not a pixel offset: the rows are painted anew.
void CListBoxWidget::scrollContentsBy(int, int) { viewport()->update(); }

void CListBoxWidget::paintEvent(QPaintEvent* event) {
  CPaintScope scope;
  QPainter painter(viewport());
  QStyleOptionViewItem option;
  option.initFrom(this);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  option.textElideMode = Qt::ElideRight;
  option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
  // A selected line is marked across the whole row, not only behind its text.
  option.showDecorationSelected = true;
  const std::int32_t nTop = TopLine();
  const std::int64_t nFirst = std::int64_t{nTop} + event->rect().top() / m_nRowHeight;
  const std::int64_t nLast = std::min<std::int64_t>(std::int64_t{nTop} + event->rect().bottom() / m_nRowHeight, LineCount() - 1);
  RunReportingFailures([&] {
    for (std::int64_t nLine = nFirst; nLine <= nLast; ++nLine) {
      PaintLine(painter, option, static_cast<std::int32_t>(nLine));
    }
    return 0;
  });
}

void CListBoxWidget::PaintLine(QPainter& painter, QStyleOptionViewItem& option, std::int32_t nLine) {
  option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
  if (m_selection.IsSelected(nLine)) option.state |= QStyle::State_Selected;
  if (nLine == m_selection.GetCaret() && hasFocus()) option.state |= QStyle::State_HasFocus;
  option.rect = QRect(0, (nLine - TopLine()) * m_nRowHeight, viewport()->width(), m_nRowHeight);
  option.text = QString::fromStdString(m_pSource->GetLineText(nLine));
  style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, this);
}

// The caret line shows a focus frame only while the list has the focus.
void CListBoxWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void CListBoxWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void CListBoxWidget::Gesture(ListGesture gesture, std::int32_t nLine) {
  const bool bChanged = m_selection.Apply(gesture, nLine);
  ShowLine(m_selection.GetCaret());
  if (bChanged && (Item().style & LBS_NOTIFY)) NotifyDialog(LBN_SELCHANGE);
}

void CListBoxWidget::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool bShift = modifiers & Qt::ShiftModifier;
  const bool bCtrl = modifiers & Qt::ControlModifier;
  if (const std::optional<ListKey> key = ListKeyOf(event->key())) {
    const std::int32_t nTarget = ListKeyTarget(*key, m_selection.GetCaret(), LineCount(), PageLines());
    if (nTarget >= 0) Gesture(GestureOf(IsExtended(), true, bShift, bCtrl), nTarget);
    return;
  }
  // Space acts on the caret line as a click does: Ctrl+Space toggles it.
  if (event->key() == Qt::Key_Space && IsExtended() && m_selection.GetCaret() >= 0) {
    Gesture(GestureOf(true, false, bShift, bCtrl), m_selection.GetCaret());
    return;
  }
  event->ignore();
}

void CListBoxWidget::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (event->button() != Qt::LeftButton) return;
  const std::int32_t nLine = LineAtY(event->position().toPoint().y(), TopLine(), m_nRowHeight, LineCount());
  if (nLine < 0) return;
  const bool bShift = event->modifiers() & Qt::ShiftModifier;
  const bool bCtrl = event->modifiers() & Qt::ControlModifier;
  Gesture(GestureOf(IsExtended(), false, bShift, bCtrl), nLine);
  // Dragging on extends from the anchor, or, one line at a time, moves the selection.
  m_dragGesture = GestureOf(IsExtended(), false, true, bCtrl);
}

void CListBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragGesture || !(event->buttons() & Qt::LeftButton)) return;
  const std::int32_t nLine = LineNearY(event->position().toPoint().y());
  if (nLine >= 0 && nLine != m_selection.GetCaret()) Gesture(*m_dragGesture, nLine);
}

void CListBoxWidget::mouseReleaseEvent(QMouseEvent*) { m_dragGesture.reset(); }

void CListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  mousePressEvent(event);
  if (event->button() != Qt::LeftButton || !(Item().style & LBS_NOTIFY)) return;
  if (LineAtY(event->position().toPoint().y(), TopLine(), m_nRowHeight, LineCount()) >= 0) NotifyDialog(LBN_DBLCLK);
}

std::int32_t CListBoxWidget::LineNearY(int y) const {
  if (LineCount() == 0) return -1;
  const std::int64_t nRow = y < 0 ? -1 : y / m_nRowHeight;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(TopLine() + nRow, 0, LineCount() - 1));
}

LRESULT CListBoxWidget::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LB_ADDSTRING:
      return AddLine(lParam);
    case LB_SETCOUNT:
      return SetCount(wParam);
    case LB_GETCOUNT:
      return LineCount();
    case LB_GETCURSEL:
      return SelectedLine();
    case LB_SETCURSEL:
      return SelectLine(wParam);
    case LB_SETTOPINDEX:
      return SetTopLine(wParam);
    default:
      return SelectionMessage(message, wParam, lParam);
  }
}

LRESULT CListBoxWidget::SelectionMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case LB_SELITEMRANGEEX:
      return SelectRange(wParam, lParam);
    case LB_GETANCHORINDEX:
      return m_selection.GetAnchor();
    case LB_SETANCHORINDEX:
    case LB_SETCARETINDEX: {
      const std::int32_t nLine = LineOf(static_cast<std::intptr_t>(wParam));
      if (nLine < 0 || nLine >= LineCount()) return LB_ERR;
      message == LB_SETANCHORINDEX ? m_selection.SetAnchor(nLine) : m_selection.SetCaret(nLine);
      viewport()->update();
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT CListBoxWidget::AddLine(LPARAM text) {
  if (m_pSource != &m_addedLines) return LB_ERR;
  const char* line = reinterpret_cast<const char*>(text);
  if (!m_addedLines.Add(line == nullptr ? "" : line)) return LB_ERRSPACE;
  m_selection.GrowTo(m_addedLines.Count());
  UpdateScrollRange();
  viewport()->update();
  return LineCount() - 1;
}

LRESULT CListBoxWidget::SetCount(WPARAM count) {
  const std::int32_t nCount = LineOf(static_cast<std::intptr_t>(count));
  if (m_pSource == &m_addedLines || nCount < 0) return LB_ERR;
  SetCountAndRefresh(nCount);
  return 0;
}

LRESULT CListBoxWidget::SelectedLine() const {
  const std::vector<ListLineRange>& ranges = m_selection.GetRanges();
  if (ranges.empty()) return LB_ERR;
  const std::int32_t nCaret = m_selection.GetCaret();
  return m_selection.IsSelected(nCaret) ? nCaret : ranges.front().nFirst;
}

LRESULT CListBoxWidget::SelectLine(WPARAM index) {
  const std::int32_t nLine = LineOf(static_cast<std::intptr_t>(index));
  m_selection.SelectOnly(nLine);
  if (nLine < 0 || nLine >= LineCount()) {
    viewport()->update();
    return LB_ERR;
  }
  ShowLine(nLine);
  return nLine;
}

LRESULT CListBoxWidget::SetTopLine(WPARAM index) {
  const std::int32_t nLine = LineOf(static_cast<std::intptr_t>(index));
  if (nLine < 0 || (nLine >= LineCount() && nLine != 0)) return LB_ERR;
  verticalScrollBar()->setValue(std::min(nLine, LastTopLine(LineCount(), PageLines())));
  return 0;
}

LRESULT CListBoxWidget::SelectRange(WPARAM first, LPARAM last) {
  const std::int32_t nFirst = LineOf(static_cast<std::intptr_t>(first));
  const std::int32_t nLast = LineOf(last);
  if (!IsExtended() || nFirst < 0 || nLast < 0 || std::max(nFirst, nLast) >= LineCount()) return LB_ERR;
  if (nFirst <= nLast) {
    m_selection.SetRange(nFirst, nLast, true);
    m_selection.SetAnchor(nFirst);
    m_selection.SetCaret(nLast);
  } else {
    m_selection.SetRange(nLast, nFirst, false);
  }
  viewport()->update();
  return 0;
}

CListBoxWidget* ListBoxWidgetOf(const CWnd* pWnd) {
  CWndPeer* peer = CWndPeer::Of(pWnd);
  return peer == nullptr ? nullptr : dynamic_cast<CListBoxWidget*>(peer->m_pWidget);
}
