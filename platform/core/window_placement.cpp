#include "platform/core/window_placement.h"

#include <algorithm>
#include <cstdint>

FrameMargins MarginsBetween(const PlacementRect& outer, const PlacementRect& inside) {
  return {std::max(inside.left - outer.left, 0), std::max(inside.top - outer.top, 0),
          std::max(outer.left + outer.width - inside.left - inside.width, 0),
          std::max(outer.top + outer.height - inside.top - inside.height, 0)};
}

PlacementSize FrameOuterSizeFor(PlacementSize view, int nMenuBarHeight, int nStatusBarHeight,
                                const FrameMargins& frame) {
  return {view.width + frame.left + frame.right,
          view.height + nMenuBarHeight + nStatusBarHeight + frame.top + frame.bottom};
}

std::vector<int> ShareRowByWeights(int nWidth, int nSpacing, std::span<const int> weights) {
  std::vector<int> widths;
  if (weights.empty()) return widths;
  const std::int64_t nFree = std::max<std::int64_t>(nWidth - nSpacing * std::int64_t(weights.size() - 1), 0);
  std::int64_t nTotal = 0;
  for (const int weight : weights) nTotal += std::max(weight, 1);
  std::int64_t nGiven = 0;
  for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
    widths.push_back(static_cast<int>(nFree * std::max(weights[i], 1) / nTotal));
    nGiven += widths.back();
  }
  widths.push_back(static_cast<int>(nFree - nGiven));
  return widths;
}

bool LiesWithin(const PlacementRect& outer, const PlacementRect& area) {
  return outer.left >= area.left && outer.top >= area.top && outer.left + outer.width <= area.left + area.width &&
         outer.top + outer.height <= area.top + area.height;
}

PlacementPoint MoveWithin(const PlacementRect& outer, const PlacementRect& area) {
  const int x = std::max(area.left, std::min(outer.left, area.left + area.width - outer.width));
  const int y = std::max(area.top, std::min(outer.top, area.top + area.height - outer.height));
  return {x, y};
}
