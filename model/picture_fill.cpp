#include "model/picture_fill.h"

#include "model/screen_plotter.h"

namespace {

constexpr std::uint8_t BLANK_VISUAL = 15;
constexpr std::uint8_t BLANK_PRIORITY = 4;

// Filling writes a value other than the one tested for, so a filled pixel
// never passes again and every region ends.
struct FillTest {
  const std::uint8_t* pScreen = nullptr;
  std::uint8_t blank = 0;
};

// The visual screen decides whenever visual drawing is on; a fill whose
// colour is the blank value itself fills nothing.
bool ChooseFillTest(const CScreenPlotter& plotter, FillTest& test) {
  if (plotter.IsVisualOn()) {
    if (plotter.GetVisualColour() == BLANK_VISUAL) return false;
    test = {plotter.GetVisual(), BLANK_VISUAL};
    return true;
  }
  if (plotter.IsPriorityOn()) {
    if (plotter.GetPriorityColour() == BLANK_PRIORITY) return false;
    test = {plotter.GetPriority(), BLANK_PRIORITY};
    return true;
  }
  return false;
}

// Seeds one point of each run of passing pixels in columns nLeft..nRight of a row.
void SeedRuns(const FillTest& test, int y, int nLeft, int nRight, std::vector<std::int32_t>& seeds) {
  const std::uint8_t* pRow = test.pScreen + y * SCREEN_WIDTH;
  int x = nLeft;
  while (x <= nRight) {
    while (x <= nRight && pRow[x] != test.blank) ++x;
    if (x > nRight) break;
    seeds.push_back(y * SCREEN_WIDTH + x);
    while (x <= nRight && pRow[x] == test.blank) ++x;
  }
}

}  // namespace

void FillAt(CScreenPlotter& plotter, int x, int y, std::vector<std::int32_t>& seeds) {
  if (static_cast<unsigned>(x) >= SCREEN_WIDTH || static_cast<unsigned>(y) >= SCREEN_HEIGHT) return;
  FillTest test;
  if (!ChooseFillTest(plotter, test)) return;
  seeds.clear();
  seeds.push_back(y * SCREEN_WIDTH + x);
  while (!seeds.empty()) {
    const std::int32_t nSeed = seeds.back();
    seeds.pop_back();
    if (test.pScreen[nSeed] != test.blank) continue;
    const int nRow = nSeed / SCREEN_WIDTH;
    const std::uint8_t* pRow = test.pScreen + nRow * SCREEN_WIDTH;
    int nLeft = nSeed - nRow * SCREEN_WIDTH;
    int nRight = nLeft;
    while (nLeft > 0 && pRow[nLeft - 1] == test.blank) --nLeft;
    while (nRight < SCREEN_WIDTH - 1 && pRow[nRight + 1] == test.blank) ++nRight;
    plotter.PlotSpan(nRow * SCREEN_WIDTH + nLeft, nRow * SCREEN_WIDTH + nRight);
    if (nRow > 0) SeedRuns(test, nRow - 1, nLeft, nRight, seeds);
    if (nRow < SCREEN_HEIGHT - 1) SeedRuns(test, nRow + 1, nLeft, nRight, seeds);
  }
}
