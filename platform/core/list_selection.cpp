#include "platform/core/list_selection.h"

#include <algorithm>

ListGesture GestureOf(bool bExtended, bool bKey, bool bShift, bool bCtrl) {
  if (!bExtended) return ListGesture::SelectOnly;
  if (bShift) return bCtrl ? ListGesture::ExtendAdding : ListGesture::Extend;
  if (bCtrl) return bKey ? ListGesture::MoveCaret : ListGesture::Toggle;
  return ListGesture::SelectOnly;
}

void CListSelection::Reset(std::int32_t nCount) {
  m_nCount = std::max(nCount, 0);
  m_nCaret = -1;
  m_nAnchor = -1;
  m_ranges.clear();
}

void CListSelection::GrowTo(std::int32_t nCount) { m_nCount = std::max(m_nCount, nCount); }

bool CListSelection::Apply(ListGesture gesture, std::int32_t nLine) {
  if (!IsLine(nLine)) return false;
  const std::vector<ListLineRange> before = m_ranges;
  // With no anchor yet, Shift extends from the caret, or from the line itself.
  const std::int32_t nFrom = m_nAnchor >= 0 ? m_nAnchor : (m_nCaret >= 0 ? m_nCaret : nLine);
  switch (gesture) {
    case ListGesture::SelectOnly:
      SelectOnly(nLine);
      break;
    case ListGesture::Toggle:
      IsSelected(nLine) ? Remove(nLine, nLine) : Add(nLine, nLine);
      m_nAnchor = nLine;
      break;
    case ListGesture::Extend:
      m_ranges.clear();
      [[fallthrough]];
    case ListGesture::ExtendAdding:
      Add(std::min(nFrom, nLine), std::max(nFrom, nLine));
      m_nAnchor = nFrom;
      break;
    case ListGesture::MoveCaret:
      break;
  }
  m_nCaret = nLine;
  return m_ranges != before;
}

void CListSelection::SelectOnly(std::int32_t nLine) {
  m_ranges.clear();
  if (!IsLine(nLine)) {
    m_nCaret = m_nAnchor = -1;
    return;
  }
  m_ranges.push_back({nLine, nLine});
  m_nCaret = m_nAnchor = nLine;
}

void CListSelection::SetRange(std::int32_t nFirst, std::int32_t nLast, bool bSelect) {
  nFirst = std::max(nFirst, 0);
  nLast = std::min(nLast, m_nCount - 1);
  if (nFirst > nLast) return;
  bSelect ? Add(nFirst, nLast) : Remove(nFirst, nLast);
}

void CListSelection::SetCaret(std::int32_t nLine) {
  if (nLine < 0 || IsLine(nLine)) m_nCaret = std::max(nLine, -1);
}

void CListSelection::SetAnchor(std::int32_t nLine) {
  if (nLine < 0 || IsLine(nLine)) m_nAnchor = std::max(nLine, -1);
}

bool CListSelection::IsSelected(std::int32_t nLine) const {
  const auto after = std::upper_bound(m_ranges.begin(), m_ranges.end(), nLine,
                                      [](std::int32_t n, const ListLineRange& range) { return n < range.nFirst; });
  return after != m_ranges.begin() && std::prev(after)->nLast >= nLine;
}

// Merges with every range it overlaps or touches.
void CListSelection::Add(std::int32_t nFirst, std::int32_t nLast) {
  auto first = std::lower_bound(m_ranges.begin(), m_ranges.end(), nFirst, [](const ListLineRange& range, std::int32_t n) {
    return std::int64_t{range.nLast} + 1 < n;
  });
  auto last = first;
  while (last != m_ranges.end() && std::int64_t{last->nFirst} <= std::int64_t{nLast} + 1) {
    nFirst = std::min(nFirst, last->nFirst);
    nLast = std::max(nLast, last->nLast);
    ++last;
  }
  first = m_ranges.erase(first, last);
  m_ranges.insert(first, {nFirst, nLast});
}

void CListSelection::Remove(std::int32_t nFirst, std::int32_t nLast) {
  std::vector<ListLineRange> kept;
  kept.reserve(m_ranges.size() + 1);
  for (const ListLineRange& range : m_ranges) {
    if (range.nLast < nFirst || range.nFirst > nLast) {
      kept.push_back(range);
      continue;
    }
    if (range.nFirst < nFirst) kept.push_back({range.nFirst, nFirst - 1});
    if (range.nLast > nLast) kept.push_back({nLast + 1, range.nLast});
  }
  m_ranges = std::move(kept);
}
