#include "model/screen_plotter.h"

#include <bit>
#include <cstdlib>
#include <utility>

#include "model/opcodes.h"
#include "model/pen_shapes.h"
#include "model/splatter_masks.h"

namespace {

int ClampX(int x) {
  return std::clamp(x, 0, SCREEN_WIDTH - 1);
}

int ClampY(int y) {
  return std::clamp(y, 0, SCREEN_HEIGHT - 1);
}

// plotAt plots the pixel of a screen index, as CScreenPlotter::WithPixelPlot gives it.
template <class PlotAt>
void DrawVerticalLine(PlotAt plotAt, int x, int y1, int y2) {
  if (y1 > y2) std::swap(y1, y2);
  for (int nIndex = y1 * SCREEN_WIDTH + x; y1 <= y2; ++y1, nIndex += SCREEN_WIDTH) plotAt(nIndex);
}

// The major axis steps every pixel; the minor one's error term starts at half
// the longer distance, so its steps fall in the middle of each run. The step
// is chosen by a mask instead of a branch, as its pattern is too irregular
// to predict.
template <class PlotAt>
void DrawSlopedLine(PlotAt plotAt, int x1, int y1, int x2, int y2) {
  const int nDX = std::abs(x2 - x1);
  const int nDY = std::abs(y2 - y1);
  const int nStepX = x2 > x1 ? 1 : -1;
  const int nStepY = y2 > y1 ? SCREEN_WIDTH : -SCREEN_WIDTH;
  const bool bXMajor = nDX >= nDY;
  const int nD = bXMajor ? nDX : nDY;
  const int nMinor = bXMajor ? nDY : nDX;
  const int nMajorStep = bXMajor ? nStepX : nStepY;
  const int nMinorStep = bXMajor ? nStepY : nStepX;
  int nError = nD / 2;
  int nIndex = y1 * SCREEN_WIDTH + x1;
  plotAt(nIndex);
  for (int i = 0; i < nD; ++i) {
    nError += nMinor;
    // All ones when the minor axis steps: nD - 1 - nError is negative then.
    const int nStepMask = (nD - 1 - nError) >> 31;
    nError -= nD & nStepMask;
    nIndex += nMajorStep + (nMinorStep & nStepMask);
    plotAt(nIndex);
  }
}

// pRows: the columns plotted in each row of the box, as the splatter masks give them.
template <class PlotAt>
void DrawSplatterPen(PlotAt plotAt, const std::uint8_t* pRows, int nSize, int nLeft, int nTop) {
  const unsigned onScreen = nLeft + nSize < SCREEN_WIDTH ? 0xFFu : (1u << (SCREEN_WIDTH - nLeft)) - 1;
  for (int row = 0; row <= 2 * nSize; ++row) {
    const int nRowStart = (nTop + row) * SCREEN_WIDTH + nLeft;
    for (unsigned columns = pRows[row] & onScreen; columns != 0; columns &= columns - 1) {
      plotAt(nRowStart + std::countr_zero(columns));
    }
  }
}

}  // namespace

void CScreenPlotter::DrawLine(int x1, int y1, int x2, int y2) {
  x1 = ClampX(x1);
  x2 = ClampX(x2);
  y1 = ClampY(y1);
  y2 = ClampY(y2);
  if (y1 == y2) return DrawHorizontalLine(y1, x1, x2);
  WithPixelPlot([&](auto plotAt) {
    if (x1 == x2) {
      DrawVerticalLine(plotAt, x1, y1, y2);
    } else {
      DrawSlopedLine(plotAt, x1, y1, x2, y2);
    }
  });
}

void CScreenPlotter::DrawHorizontalLine(int y, int x1, int x2) {
  if (x1 > x2) std::swap(x1, x2);
  PlotSpan(y * SCREEN_WIDTH + x1, y * SCREEN_WIDTH + x2);
}

// The box may reach column 160, just off the screen: its pixels there still
// step the splatter sequence but are not plotted. Each row of a shape covers
// one stretch of columns, so a solid pen plots it as one span.
void CScreenPlotter::DrawPen(std::uint8_t pen, std::uint8_t pattern, int x, int y) {
  const int nSize = pen & 0x07;
  const bool bRectangle = (pen & 0x10) != 0;
  const int nLeft = std::clamp(x - (nSize + 1) / 2, 0, SCREEN_WIDTH - nSize);
  const int nTop = std::clamp(y - nSize, 0, SCREEN_HEIGHT - 1 - 2 * nSize);
  if (pen & PEN_SPLATTER) {
    const SplatterRowMasks& splatter = bRectangle ? RECTANGLE_SPLATTER_MASKS : CIRCLE_SPLATTER_MASKS;
    const std::uint8_t* pRows = splatter[nSize][SplatterSeedIndex(pattern)].data();
    return WithPixelPlot([&](auto plotAt) { DrawSplatterPen(plotAt, pRows, nSize, nLeft, nTop); });
  }
  const PenRowMasks& masks = bRectangle ? RECTANGLE_PEN_MASKS : CIRCLE_PEN_MASKS;
  for (int row = 0; row <= 2 * nSize; ++row) {
    const std::uint8_t mask = masks[nSize][row];
    const int nRowStart = (nTop + row) * SCREEN_WIDTH + nLeft;
    const int nFirst = std::countr_zero(mask);
    const int nLast = std::min(std::bit_width(mask) - 1, SCREEN_WIDTH - 1 - nLeft);
    // A one-pixel pen past the right edge has its only column off the screen.
    if (nFirst <= nLast) PlotSpan(nRowStart + nFirst, nRowStart + nLast);
  }
}

