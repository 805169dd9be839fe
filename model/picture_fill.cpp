#include "model/picture_fill.h"

#include "model/picture_renderer.h"
#include "model/row_scan.h"
#include "model/screen_plotter.h"

namespace {

// Filling writes a value other than the one tested for, so a filled pixel
// never passes again and every region ends.
struct FillTest {
  const std::uint8_t* pScreen = nullptr;
  std::uint8_t colour = 0;  // that screen's drawing colour
  std::uint8_t blank = 0;
  FillResult colourBlank = FillResult::Filled;
  FillResult startNotBlank = FillResult::Filled;
};

// The visual screen decides whenever visual drawing is on.
FillTest ChooseFillTest(const CScreenPlotter& plotter) {
  if (plotter.IsVisualOn()) {
    return {plotter.GetVisual(), plotter.GetVisualColour(), VISUAL_BLANK, FillResult::VisualColourBlank,
            FillResult::VisualStartNotBlank};
  }
  return {plotter.GetPriority(), plotter.GetPriorityColour(), PRIORITY_BLANK, FillResult::PriorityColourBlank,
          FillResult::PriorityStartNotBlank};
}

// A piece of work: the columns nLeft..nRight of the row before nRow (in the
// direction nStep) are filled, and the pixels of nRow next to them are still
// to be looked at. Packed into one int, as every value fits in a byte.
struct Segment {
  int nRow, nLeft, nRight, nStep;
};

std::int32_t Pack(const Segment& s) {
  return s.nRow | s.nLeft << 8 | s.nRight << 16 | (s.nStep > 0 ? 1 << 24 : 0);
}

Segment Unpack(std::int32_t n) {
  return {n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF, (n >> 24) ? 1 : -1};
}

class CSpanFill {
public:
  CSpanFill(CScreenPlotter& plotter, const FillTest& test, std::vector<std::int32_t>& segments)
      : m_plotter(plotter), m_test(test), m_segments(segments) {}

  void Run(int x, int y) {
    m_segments.clear();
    Push(y, x, x, 1);
    // Looks at (x, y) itself first: the row "before" it is y + 1.
    Push(y + 1, x, x, -1);
    while (!m_segments.empty()) {
      const Segment segment = Unpack(m_segments.back());
      m_segments.pop_back();
      FillNextRow(segment);
    }
  }

private:
  // Queues the row nRow + nStep, below the filled columns of nRow.
  [[gnu::always_inline]] void Push(int nRow, int nLeft, int nRight, int nStep) {
    const int nNext = nRow + nStep;
    if (nNext >= 0 && nNext < SCREEN_HEIGHT) m_segments.push_back(Pack({nRow, nLeft, nRight, nStep}));
  }

  // Fills each run of passing pixels of the row that touches the segment's
  // columns; where a run reaches past them, the row it came from is looked
  // at again there.
  void FillNextRow(const Segment& segment) {
    const int y = segment.nRow + segment.nStep;
    const std::uint8_t* pRow = m_test.pScreen + y * SCREEN_WIDTH;
    const std::uint8_t blank = m_test.blank;
    int x = segment.nLeft;
    if (pRow[x] != blank) x = row_scan::FindFirst<true>(pRow, x + 1, segment.nRight, blank);
    while (x <= segment.nRight) {
      const int nLeft = x == segment.nLeft ? row_scan::FindLastDifferent(pRow, 0, x - 1, blank) + 1 : x;
      const int nRight = row_scan::FindFirst<false>(pRow, x + 1, SCREEN_WIDTH - 1, blank) - 1;
      m_plotter.PlotSpan(y * SCREEN_WIDTH + nLeft, y * SCREEN_WIDTH + nRight);
      Push(y, nLeft, nRight, segment.nStep);
      if (nLeft < segment.nLeft) Push(y, nLeft, segment.nLeft - 1, -segment.nStep);
      if (nRight > segment.nRight) Push(y, segment.nRight + 1, nRight, -segment.nStep);
      x = row_scan::FindFirst<true>(pRow, nRight + 2, segment.nRight, blank);
    }
  }

  CScreenPlotter& m_plotter;
  const FillTest& m_test;
  std::vector<std::int32_t>& m_segments;
};

}  // namespace

FillOutcome FillAt(CScreenPlotter& plotter, int x, int y, std::vector<std::int32_t>& segments) {
  if (!plotter.DrawsAnything()) return {FillResult::DrawingOff};
  if (static_cast<unsigned>(x) >= SCREEN_WIDTH || static_cast<unsigned>(y) >= SCREEN_HEIGHT) {
    return {FillResult::OutsidePicture};
  }
  const FillTest test = ChooseFillTest(plotter);
  // Filling with the blank value itself would leave every pixel passing, and never end.
  if (test.colour == test.blank) return {test.colourBlank};
  const std::uint8_t start = test.pScreen[y * SCREEN_WIDTH + x];
  if (start != test.blank) return {test.startNotBlank, start};
  CSpanFill(plotter, test, segments).Run(x, y);
  return {FillResult::Filled};
}
