#include "platform/core/list_box_lines.h"

#include <algorithm>
#include <limits>
#include <new>
#include <exception>

namespace {

// Far more lines than any user scrolls through, and a bound on the time a
// rebuild of the list takes.
constexpr std::int64_t MOST_LINES = std::int64_t{1} << 24;

// Left for painting, message boxes and the save after the list is full.
constexpr std::uint64_t SPARE_BYTES = std::uint64_t{32} << 20;
// What a line costs once listed and laid out, beyond its text: its end here
// and the view's positions of it, with room for their growth.
constexpr std::uint64_t BYTES_PER_LINE = 64;

}  // namespace

bool CListBoxLines::Add(std::string_view line) {
  // The end goes in first: if the text then finds no room, taking the end out
  // again cannot fail.
  try {
    m_ends.push_back(m_text.size() + line.size());
  } catch (const std::bad_alloc&) {
    return false;
  }
  try {
    m_text.append(line);
  } catch (const std::exception&) {
    m_ends.pop_back();
    return false;
  }
  return true;
}

void CListBoxLines::Clear() {
  // Swapped with empty ones, so the memory of a huge list goes back at once.
  std::string().swap(m_text);
  std::vector<std::size_t>().swap(m_ends);
}

std::string_view CListBoxLines::At(std::int64_t nIndex) const {
  const auto i = static_cast<std::size_t>(nIndex);
  const std::size_t nStart = i == 0 ? 0 : m_ends[i - 1];
  return std::string_view(m_text).substr(nStart, m_ends[i] - nStart);
}

std::int64_t MaxListBoxLines(int nRowHeight) {
  const std::int64_t nRow = std::max(nRowHeight, 1);
  return std::min(MOST_LINES, std::int64_t{std::numeric_limits<int>::max()} / 2 / nRow);
}

bool HasRoomForMoreLines(std::uint64_t nHeadroom, std::int64_t nLines) {
  const auto nAfter = static_cast<std::uint64_t>(std::max<std::int64_t>(nLines, 0) + LINES_BETWEEN_MEMORY_CHECKS);
  return nHeadroom >= SPARE_BYTES + nAfter * BYTES_PER_LINE;
}
