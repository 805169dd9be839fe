#pragma once
// The selection of a list box, window-free: which lines are selected, as
// ranges, the caret (the line the keyboard is on) and the anchor that Shift
// extends from. It holds a few numbers a range, whatever the list's length.

#include <cstdint>
#include <vector>

struct ListLineRange {
  std::int32_t nFirst;
  std::int32_t nLast;  // included
  bool operator==(const ListLineRange&) const = default;
};

// What a click or a move key does to the selection.
enum class ListGesture {
  SelectOnly,    // that line alone
  Toggle,        // that line in or out, the others kept
  Extend,        // the lines from the anchor to that one, alone
  ExtendAdding,  // the lines from the anchor to that one, the others kept
  MoveCaret,     // the caret alone moves
};

// A list without extended selection always selects one line. With it, Shift
// extends from the anchor (Ctrl+Shift keeps the other lines), Ctrl toggles a
// clicked line or moves the caret by a key, and a plain one selects one line.
ListGesture GestureOf(bool bExtended, bool bKey, bool bShift, bool bCtrl);

class CListSelection {
public:
  // No line selected in a list of nCount lines; no caret, no anchor.
  void Reset(std::int32_t nCount);
  std::int32_t GetCount() const { return m_nCount; }
  // The list grew to nCount lines below the ones it had; the selection stays.
  void GrowTo(std::int32_t nCount);

  // The user's gesture on line nLine, a line of the list; the caret goes
  // there, and the anchor too unless the gesture extends. True when the set
  // of selected lines changed.
  bool Apply(ListGesture gesture, std::int32_t nLine);
  // Only nLine selected, caret and anchor on it; -1 or a line past the end
  // selects none and takes caret and anchor away.
  void SelectOnly(std::int32_t nLine);
  // Selects (or deselects) the lines nFirst to nLast, clipped to the list;
  // the other lines, the caret and the anchor stay.
  void SetRange(std::int32_t nFirst, std::int32_t nLast, bool bSelect);
  // -1 takes them away; a line past the end is ignored.
  void SetCaret(std::int32_t nLine);
  void SetAnchor(std::int32_t nLine);

  bool IsSelected(std::int32_t nLine) const;
  // Ascending, neither overlapping nor touching.
  const std::vector<ListLineRange>& GetRanges() const { return m_ranges; }
  // -1 for none.
  std::int32_t GetCaret() const { return m_nCaret; }
  std::int32_t GetAnchor() const { return m_nAnchor; }

private:
  void Add(std::int32_t nFirst, std::int32_t nLast);
  void Remove(std::int32_t nFirst, std::int32_t nLast);
  bool IsLine(std::int32_t nLine) const { return nLine >= 0 && nLine < m_nCount; }

  std::int32_t m_nCount = 0;
  std::int32_t m_nCaret = -1;
  std::int32_t m_nAnchor = -1;
  std::vector<ListLineRange> m_ranges;
};
