#pragma once
// The lines of a list box, kept compactly: the text of all lines end to end
// and where each ends, a few bytes a line beside the text, so that a list of
// millions of lines fits where millions of separate strings would not.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CListBoxLines {
public:
  // False, with nothing added, when memory runs out.
  bool Add(std::string_view line);
  void Clear();
  std::int64_t Count() const { return static_cast<std::int64_t>(m_ends.size()); }
  // nIndex must be below Count().
  std::string_view At(std::int64_t nIndex) const;

private:
  std::string m_text;
  std::vector<std::size_t> m_ends;
};

// The most lines a list box takes whose rows are nRowHeight pixels high: Qt's
// views keep each row's pixel position in an int, and a list beyond that
// would paint from positions that have wrapped around, walking the whole list
// on every paint. Half the range stays spare for margins and scrolling.
std::int64_t MaxListBoxLines(int nRowHeight);

// How often a list box that is filling asks how much memory is left.
constexpr std::int64_t LINES_BETWEEN_MEMORY_CHECKS = 65536;

// Whether a list of nLines may grow by LINES_BETWEEN_MEMORY_CHECKS more with
// nHeadroom bytes left under the memory ceiling: a list takes room again
// when the view lays it out and paints it, and the boxes after a failed
// request need some too, so the list stops while that room is still there.
bool HasRoomForMoreLines(std::uint64_t nHeadroom, std::int64_t nLines);
