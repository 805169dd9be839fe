#include "platform/core/window_placement.h"

#include <algorithm>

PlacementPoint PlaceBeside(const PlacementRect& other, int nWidth, const PlacementRect& screen) {
  const int nBeside = other.left + other.width + PLACE_BESIDE_GAP;
  const int nFurthest = screen.left + screen.width - nWidth;
  return {std::max(screen.left, std::min(nBeside, nFurthest)), other.top};
}
