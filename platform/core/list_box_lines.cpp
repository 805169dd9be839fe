#include "platform/core/list_box_lines.h"

#include <exception>
#include <new>

bool CListBoxLines::Add(std::string_view line) {
  if (Count() == MAX_LIST_LINES) return false;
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

std::string_view CListBoxLines::At(std::int32_t nIndex) const {
  const auto i = static_cast<std::size_t>(nIndex);
  const std::size_t nStart = i == 0 ? 0 : m_ends[i - 1];
  return std::string_view(m_text).substr(nStart, m_ends[i] - nStart);
}
