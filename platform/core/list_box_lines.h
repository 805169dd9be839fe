#pragma once
// The lines added to a list box one by one (LB_ADDSTRING), kept compactly: the
// text of all lines end to end and where each ends, a few bytes a line beside
// the text, so that a long list fits where as many separate strings would not.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/list_line_source.h"

class CListBoxLines : public CListLineSource {
public:
  // False, with nothing added, when memory runs out or MAX_LIST_LINES are there.
  bool Add(std::string_view line);
  void Clear();
  std::int32_t Count() const { return static_cast<std::int32_t>(m_ends.size()); }
  // nIndex must be below Count().
  std::string_view At(std::int32_t nIndex) const;
  std::string GetLineText(std::int32_t nLine) const override { return std::string(At(nLine)); }

private:
  std::string m_text;
  std::vector<std::size_t> m_ends;
};
