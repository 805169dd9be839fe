#include "platform/core/list_navigation.h"

#include <algorithm>

namespace {

std::int32_t ClampLine(std::int64_t nLine, std::int32_t nCount) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(nLine, 0, nCount - 1));
}

}  // namespace

std::int32_t ListKeyTarget(ListKey key, std::int32_t nFrom, std::int32_t nCount, std::int32_t nPage) {
  if (nCount <= 0) return -1;
  // A page key moves by one line less than a page, so the line it leaves stays in view.
  const std::int64_t nStep = std::max<std::int64_t>(nPage - 1, 1);
  switch (key) {
    case ListKey::Up:
      return ClampLine(nFrom < 0 ? 0 : std::int64_t{nFrom} - 1, nCount);
    case ListKey::Down:
      return ClampLine(std::int64_t{nFrom} + 1, nCount);
    case ListKey::PageUp:
      return ClampLine(nFrom < 0 ? 0 : nFrom - nStep, nCount);
    case ListKey::PageDown:
      return ClampLine(nFrom < 0 ? nStep - 1 : nFrom + nStep, nCount);
    case ListKey::Home:
      return 0;
    case ListKey::End:
      return nCount - 1;
  }
  return -1;
}

std::int32_t LastTopLine(std::int32_t nCount, std::int32_t nPage) {
  return std::max<std::int32_t>(nCount - std::max<std::int32_t>(nPage, 1), 0);
}

std::int32_t TopLineShowing(std::int32_t nLine, std::int32_t nTop, std::int32_t nCount, std::int32_t nPage) {
  const std::int32_t nLastTop = LastTopLine(nCount, nPage);
  std::int64_t nNewTop = std::clamp<std::int32_t>(nTop, 0, nLastTop);
  if (nLine < 0 || nLine >= nCount) return static_cast<std::int32_t>(nNewTop);
  if (nLine < nNewTop) nNewTop = nLine;
  if (nLine >= nNewTop + std::max(nPage, 1)) nNewTop = std::int64_t{nLine} - std::max(nPage, 1) + 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(nNewTop, 0, nLastTop));
}

std::int32_t LineAtY(int y, std::int32_t nTop, int nRowHeight, std::int32_t nCount) {
  if (y < 0 || nRowHeight <= 0) return -1;
  const std::int64_t nLine = std::int64_t{nTop} + y / nRowHeight;
  return nLine < nCount ? static_cast<std::int32_t>(nLine) : -1;
}

std::int32_t WholeRowsIn(int nViewHeight, int nRowHeight) {
  if (nRowHeight <= 0) return 1;
  return std::max(nViewHeight / nRowHeight, 1);
}
